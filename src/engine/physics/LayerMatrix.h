#pragma once
#include <array>
#include <cassert>
#include <cstdint>

namespace engine {

// Which of the 32 node layers touch which. Symmetric; every pair touches until told otherwise.
// Box2D's own category bits are 16 wide, so the world filters contacts through this table.
class LayerMatrix {
  public:
    static constexpr int kLayers = 32;

    LayerMatrix() { SetAll(true); }

    void SetCollides(int a, int b, bool collides) {
        assert(Valid(a) && Valid(b));
        if (!Valid(a) || !Valid(b)) return;
        const std::uint32_t bitA = 1u << a, bitB = 1u << b;
        const auto before = rows_;
        rows_[a] = collides ? rows_[a] | bitB : rows_[a] & ~bitB;
        rows_[b] = collides ? rows_[b] | bitA : rows_[b] & ~bitA;
        if (rows_ != before) ++version_;
    }
    bool Collides(int a, int b) const {
        assert(Valid(a) && Valid(b));
        return Valid(a) && Valid(b) && (rows_[a] >> b & 1u) != 0;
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
