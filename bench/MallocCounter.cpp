#include "MallocCounter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

constexpr int STACK_DEPTH = 24;
constexpr int KEPT_STACKS = 4096;
constexpr int KEPT_DEPTH = 32;

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<bool> stackWanted{false};
void* firstStack[STACK_DEPTH];
int firstDepth = 0;
// Every allocation's call stack, while asked for: fixed room, so that keeping them allocates nothing.
std::atomic<bool> keepingStacks{false};
std::atomic<int> keptCount{0};
struct KeptStack {
    void* frames[KEPT_DEPTH];
    int depth;
};
KeptStack kept[KEPT_STACKS];
// backtrace itself may allocate (the unwinder is loaded on first use): not counted, not followed.
thread_local bool inHook = false;

[[gnu::noinline]] void Note() {
    if (!counting.load(std::memory_order_relaxed) || inHook) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    bool wanted = true;
    if (stackWanted.compare_exchange_strong(wanted, false)) {
        inHook = true;
        firstDepth = backtrace(firstStack, STACK_DEPTH);
        inHook = false;
    }
    if (keepingStacks.load(std::memory_order_relaxed)) {
        const int slot = keptCount.fetch_add(1, std::memory_order_relaxed);
        if (slot < KEPT_STACKS) {
            inHook = true;
            kept[slot].depth = backtrace(kept[slot].frames, KEPT_DEPTH);
            inHook = false;
        }
    }
}

// "WorldRenderer::Flush(SDL_Texture*)" reads as "WorldRenderer::Flush".
std::string WithoutArguments(std::string name) {
    if (name.ends_with(" const")) name.resize(name.size() - 6);
    const size_t paren = name.rfind('(');
    if (!name.empty() && name.back() == ')' && paren != std::string::npos && paren > 0) name.resize(paren);
    return name;
}

std::string Demangled(const char* name) {
    if (name == nullptr) return "?";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 std::free);
    std::string s = status == 0 && plain ? plain.get() : name;
    return WithoutArguments(s);
}

// The name of a function of the program's own that is not exported (file-local), by addr2line;
// looked up once an address.
std::string LocalName(void* address) {
    static std::map<void*, std::string> known;
    if (const auto it = known.find(address); it != known.end()) return it->second;
    Dl_info self{};
    dladdr(address, &self);
    char command[512];
    std::snprintf(command, sizeof command, "addr2line -f -C -e /proc/%d/exe 0x%lx 2>/dev/null", getpid(),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address) -
                                             reinterpret_cast<uintptr_t>(self.dli_fbase) - 1));
    std::string name = "?";
    if (FILE* pipe = popen(command, "r")) {
        char line[1024];
        if (std::fgets(line, sizeof line, pipe) != nullptr) {
            name = line;
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
            name = WithoutArguments(name);
        }
        pclose(pipe);
    }
    return known[address] = name;
}

// Whether an address lies in the benchmark program itself rather than a shared library.
bool InProgram(const Dl_info& info) {
    static Dl_info self{};
    static const bool known = dladdr(reinterpret_cast<void*>(&Note), &self) != 0;
    return known && info.dli_fbase == self.dli_fbase;
}

// One line of a call stack: the function, or the library and the offset in it where its own names
// are not exported.
std::string FrameName(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return "?";
    if (InProgram(info)) return info.dli_sname != nullptr ? Demangled(info.dli_sname) : LocalName(address);
    const std::string file =
        info.dli_fname != nullptr ? std::filesystem::path(info.dli_fname).filename().string() : "?";
    char offset[64];
    std::snprintf(offset, sizeof offset, "+0x%lx",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address) -
                                             reinterpret_cast<uintptr_t>(info.dli_fbase)));
    const std::string name = info.dli_sname != nullptr ? Demangled(info.dli_sname) + " " : std::string();
    return name + "(" + file + offset + ")";
}

}  // namespace

namespace MallocCounter {

long SoFar() {
    return allocations.load(std::memory_order_relaxed);
}

void KeepStacks(bool on) {
    keptCount.store(0);
    keepingStacks.store(on);
}

int KeptMark() {
    return std::min(keptCount.load(), KEPT_STACKS);
}

void DropKeptSince(int mark) {
    keptCount.store(mark);
}

std::string KeptStacks(int most) {
    keepingStacks.store(false);
    const int count = std::min(keptCount.load(), KEPT_STACKS);
    // Alike stacks together, the ones seen most first; the hook's own frames are left out.
    std::map<std::vector<void*>, int> alike;
    for (int i = 0; i < count; ++i) {
        const int skip = std::min(2, kept[i].depth);
        ++alike[std::vector<void*>(kept[i].frames + skip, kept[i].frames + kept[i].depth)];
    }
    std::vector<std::pair<int, const std::vector<void*>*>> ranked;
    for (const auto& [stack, n] : alike) ranked.emplace_back(n, &stack);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out = std::to_string(count) + " allocations kept, " + std::to_string(alike.size()) +
                      " different call stacks\n";
    for (int i = 0; i < most && i < static_cast<int>(ranked.size()); ++i) {
        out += std::to_string(ranked[static_cast<size_t>(i)].first) + " x\n";
        // Up to the benchmark itself: what lies outside it is the same for every stack.
        for (void* frame : *ranked[static_cast<size_t>(i)].second) {
            const std::string name = FrameName(frame);
            out += "    " + name + "\n";
            if (name.find("BM_") != std::string::npos) break;
        }
    }
    return out;
}

void Begin() {
    static const bool warm = [] {
        void* frames[2];
        return backtrace(frames, 2) > 0;
    }();
    (void)warm;
    firstDepth = 0;
    allocations.store(0, std::memory_order_relaxed);
    stackWanted.store(true);
    counting.store(true, std::memory_order_relaxed);
}

long End() {
    counting.store(false, std::memory_order_relaxed);
    stackWanted.store(false);
    return allocations.load(std::memory_order_relaxed);
}

std::string FirstCause() {
    // From the allocation outwards: the hook and the allocator's entries first, then the library
    // functions it went through, the outermost of which our own code called.
    constexpr const char* HOOK[] = {"(anonymous namespace)::Note",
                                    "malloc",
                                    "calloc",
                                    "realloc",
                                    "memalign",
                                    "aligned_alloc",
                                    "posix_memalign"};
    std::string library;
    for (int i = 0; i < firstDepth; ++i) {
        Dl_info info{};
        if (dladdr(firstStack[i], &info) == 0) continue;
        if (!InProgram(info)) {
            // SDL's own entry points are hidden behind its dispatch table: then the library's file.
            if (info.dli_sname != nullptr) {
                library = Demangled(info.dli_sname);
            } else if (library.empty() && info.dli_fname != nullptr) {
                library = std::filesystem::path(info.dli_fname).filename().string();
            }
            continue;
        }
        const std::string name =
            info.dli_sname != nullptr ? Demangled(info.dli_sname) : LocalName(firstStack[i]);
        if (name == "?" || std::find(std::begin(HOOK), std::end(HOOK), name) != std::end(HOOK)) continue;
        return library.empty() ? name : name + " -> " + library;
    }
    return library;
}

}  // namespace MallocCounter

extern "C" {

void* malloc(size_t size) {
    Note();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    Note();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    Note();
    return __libc_realloc(p, size);
}

void free(void* p) {
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    Note();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"
