#pragma once

#if defined (__SSE2__) || defined (_M_X64)
 #include <emmintrin.h>
 #define GLIMMERDEEP_STEREO_PAIR_SSE2 1
#endif

/**
    A left and a right double that the sample loop treats as one value.

    Almost every step of the reverb does the same arithmetic on both channels, each with its
    own coefficient; on x86-64 one SSE2 instruction does both. Each lane is computed exactly as
    the scalar expression would be (IEEE double, no fused operations), so the sound does not
    depend on which form runs. The scalar form serves every other processor.
*/
struct StereoPair
{
#if GLIMMERDEEP_STEREO_PAIR_SSE2
    __m128d v;

    static StereoPair of (double left, double right) noexcept  { return { _mm_set_pd (right, left) }; }
    static StereoPair both (double value) noexcept              { return { _mm_set1_pd (value) }; }
    static StereoPair load (const double* pair) noexcept        { return { _mm_loadu_pd (pair) }; }
    void storeTo (double* pair) const noexcept                  { _mm_storeu_pd (pair, v); }

    double left() const noexcept    { return _mm_cvtsd_f64 (v); }
    double right() const noexcept   { return _mm_cvtsd_f64 (_mm_unpackhi_pd (v, v)); }

    /** The channels exchanged. */
    StereoPair swapped() const noexcept  { return { _mm_shuffle_pd (v, v, 1) }; }

    friend StereoPair operator+ (StereoPair a, StereoPair b) noexcept  { return { _mm_add_pd (a.v, b.v) }; }
    friend StereoPair operator- (StereoPair a, StereoPair b) noexcept  { return { _mm_sub_pd (a.v, b.v) }; }
    friend StereoPair operator* (StereoPair a, StereoPair b) noexcept  { return { _mm_mul_pd (a.v, b.v) }; }

    /** Absolute values. */
    StereoPair magnitude() const noexcept  { return { _mm_andnot_pd (_mm_set1_pd (-0.0), v) }; }

    /** Per channel the larger of the two; where this one is NaN, the other. */
    StereoPair atLeast (StereoPair other) const noexcept  { return { _mm_max_pd (v, other.v) }; }

    /** Read positions brought into [0, length): one correction each way, and a tiny negative
        position that rounds up to the length itself becomes 0. */
    StereoPair wrappedInto (StereoPair length) const noexcept
    {
        auto p = _mm_sub_pd (v, _mm_and_pd (_mm_cmpge_pd (v, length.v), length.v));
        p = _mm_add_pd (p, _mm_and_pd (_mm_cmplt_pd (p, _mm_setzero_pd()), length.v));
        return { _mm_andnot_pd (_mm_cmpge_pd (p, length.v), p) };
    }

    /** Splits non-negative positions into whole frames and fractions. */
    void splitFrames (int& leftFrame, int& rightFrame, StereoPair& fraction) const noexcept
    {
        const auto whole = _mm_cvttpd_epi32 (v);
        leftFrame = _mm_cvtsi128_si32 (whole);
        rightFrame = _mm_cvtsi128_si32 (_mm_srli_si128 (whole, 4));
        fraction = { _mm_sub_pd (v, _mm_cvtepi32_pd (whole)) };
    }
#else
    double l, r;

    static StereoPair of (double left, double right) noexcept  { return { left, right }; }
    static StereoPair both (double value) noexcept              { return { value, value }; }
    static StereoPair load (const double* pair) noexcept        { return { pair[0], pair[1] }; }
    void storeTo (double* pair) const noexcept                  { pair[0] = l; pair[1] = r; }

    double left() const noexcept    { return l; }
    double right() const noexcept   { return r; }
    StereoPair swapped() const noexcept  { return { r, l }; }

    friend StereoPair operator+ (StereoPair a, StereoPair b) noexcept  { return { a.l + b.l, a.r + b.r }; }
    friend StereoPair operator- (StereoPair a, StereoPair b) noexcept  { return { a.l - b.l, a.r - b.r }; }
    friend StereoPair operator* (StereoPair a, StereoPair b) noexcept  { return { a.l * b.l, a.r * b.r }; }

    StereoPair magnitude() const noexcept  { return { l < 0.0 ? -l : l, r < 0.0 ? -r : r }; }
    StereoPair atLeast (StereoPair other) const noexcept
    {
        return { l > other.l ? l : other.l, r > other.r ? r : other.r };
    }

    StereoPair wrappedInto (StereoPair length) const noexcept
    {
        return { wrapOne (l, length.l), wrapOne (r, length.r) };
    }

    void splitFrames (int& leftFrame, int& rightFrame, StereoPair& fraction) const noexcept
    {
        leftFrame = (int) l;
        rightFrame = (int) r;
        fraction = { l - (double) leftFrame, r - (double) rightFrame };
    }

private:
    static double wrapOne (double p, double length) noexcept
    {
        if (p >= length)  p -= length;
        if (p < 0.0)      p += length;
        return p >= length ? 0.0 : p;
    }
#endif
};
