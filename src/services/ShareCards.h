#pragma once

#include "platform/art/Picture.h"

// The two pictures that go out with a share, painted by our own art code each time one is shared.
namespace ShareCards {

enum class Card { Score, Prize };

Picture Paint(Card card);

}  // namespace ShareCards
