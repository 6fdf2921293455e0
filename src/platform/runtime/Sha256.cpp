/*
 * Feeds bytes into one OpenSSL digest context and turns the result into hex text. If that context
 * could not be made, Add does nothing and Hex answers "unavailable".
 */
#include "platform/runtime/Sha256.h"

#include <openssl/evp.h>

struct Sha256::State {
    EVP_MD_CTX* context = nullptr;
};

Sha256::Sha256() : state_(new State) {
    state_->context = EVP_MD_CTX_new();
    if (state_->context != nullptr) EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(state_->context);
    delete state_;
}

void Sha256::Add(std::string_view bytes) {
    if (state_->context != nullptr) EVP_DigestUpdate(state_->context, bytes.data(), bytes.size());
}

std::string Sha256::Hex() const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Finishing ends a context, so it is done on a copy and the running one stays open for more
    // bytes.
    EVP_MD_CTX* copy = EVP_MD_CTX_new();
    // A digest that cannot be worked out matches none written by the game.
    if (copy == nullptr || state_->context == nullptr || EVP_MD_CTX_copy_ex(copy, state_->context) != 1 ||
        EVP_DigestFinal_ex(copy, digest, &length) != 1) {
        // Freeing a null context does nothing, so one exit serves each failure.
        EVP_MD_CTX_free(copy);
        return "unavailable";
    }
    EVP_MD_CTX_free(copy);
    constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "af".
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 15]);
    }
    return text;
}

std::string Sha256::Of(std::string_view bytes) {
    Sha256 digest;
    digest.Add(bytes);
    return digest.Hex();
}
