// The stingers of a level: its piece's motto turned into a cadence in the piece's own
// makam, on the piece's own instruments and drums, so that a won or lost level (or a death)
// lands in the key the player has been hearing.
#pragma once

#include <cstdint>
#include <vector>

#include "ses/muzik_sentezi.h"

enum class Vurgu : std::uint8_t { kazanma, kaybetme, olum };

// Mono samples at ORNEK_HIZI, faded in and out, their loudest sample `tepe` per mille of
// full scale. Empty for a piece without a motto (a slip in its note data).
std::vector<std::int16_t> vurgu_uret(const Beste& parca, Vurgu vurgu, int tepe = 420);
