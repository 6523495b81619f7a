#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Contract.h"

namespace engine {

// Which of the 32 node layers touch which. Symmetric; every pair touches until told otherwise.
// Box2D's own category bits are 16 wide, so the world filters contacts through this table.
// A layer outside 0..31 is refused: logged, the table unchanged, and such a pair never touches.
class LayerMatrix {
  public:
    static constexpr int kLayers = 32;

    LayerMatrix() { SetAll(true); }

    void SetCollides(int a, int b, bool collides) {
        TARNWICK_CHECK(Valid(a) && Valid(b), "layers are 0..31");
        const std::uint32_t bitA = 1u << a, bitB = 1u << b;
        const auto before = rows_;
        rows_[a] = collides ? rows_[a] | bitB : rows_[a] & ~bitB;
        rows_[b] = collides ? rows_[b] | bitA : rows_[b] & ~bitA;
        if (rows_ != before) ++version_;
    }
    bool Collides(int a, int b) const {
        TARNWICK_CHECK(Valid(a) && Valid(b), "layers are 0..31", false);
        return (rows_[a] >> b & 1u) != 0;
    }
    // The layers that layer a touches, one bit per layer.
    std::uint32_t Mask(int a) const { return Valid(a) ? rows_[a] : 0; }
    void SetAll(bool collides) {
        const auto before = rows_;
        rows_.fill(collides ? ~0u : 0u);
        if (rows_ != before) ++version_;
    }
    // Changes whenever a pair changes, so the world knows when to re-filter existing contacts.
    std::uint64_t Version() const { return version_; }

  private:
    static constexpr bool Valid(int l) { return l >= 0 && l < kLayers; }
    std::array<std::uint32_t, kLayers> rows_{};
    std::uint64_t version_ = 0;
};

}  // namespace engine
