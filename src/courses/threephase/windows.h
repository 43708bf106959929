/*
 * Names each window of the three-phase course as a ScreenId constant: nine exercise windows, then
 * the result windows and the closing SanEND. Each string is its identifier, with 直 written for
 * Choku, 正解 for Seikai and 不正解 for Fuseikai.
 */
#pragma once

#include "core/screen_id.h"

// The windows of the three-phase course (三相).
namespace kairo::screens {
// exercises
inline constexpr ScreenId Sani{"Sani"};
inline constexpr ScreenId Sani2{"Sani2"};
inline constexpr ScreenId SaniChoku{"Sani直"};
inline constexpr ScreenId SanP{"SanP"};
inline constexpr ScreenId SanP2{"SanP2"};
inline constexpr ScreenId SanPS{"SanPS"};
inline constexpr ScreenId SanT{"SanT"};
inline constexpr ScreenId SanT2{"SanT2"};
inline constexpr ScreenId SanTChoku{"SanT直"};
// results
inline constexpr ScreenId SaniSeikai{"Sani正解"};
// Sani2, SanP2 and SanT2 have no 正解 id here.
inline constexpr ScreenId SaniChokuSeikai{"Sani直正解"};
inline constexpr ScreenId SanPSeikai{"SanP正解"};
inline constexpr ScreenId SanPSSeikai{"SanPS正解"};
inline constexpr ScreenId SanTChokuSeikai{"SanT直正解"};
inline constexpr ScreenId SanTSeikai{"SanT正解"};
// Each of the nine exercises has a 不正解1 id.
inline constexpr ScreenId SaniFuseikai1{"Sani不正解1"};
inline constexpr ScreenId Sani2Fuseikai1{"Sani2不正解1"};
inline constexpr ScreenId SaniChokuFuseikai1{"Sani直不正解1"};
inline constexpr ScreenId SanPFuseikai1{"SanP不正解1"};
inline constexpr ScreenId SanP2Fuseikai1{"SanP2不正解1"};
inline constexpr ScreenId SanPSFuseikai1{"SanPS不正解1"};
inline constexpr ScreenId SanTFuseikai1{"SanT不正解1"};
inline constexpr ScreenId SanT2Fuseikai1{"SanT2不正解1"};
inline constexpr ScreenId SanTChokuFuseikai1{"SanT直不正解1"};
// Only Sani, SanP and SanT have a 不正解2 id.
inline constexpr ScreenId SaniFuseikai2{"Sani不正解2"};
inline constexpr ScreenId SanPFuseikai2{"SanP不正解2"};
inline constexpr ScreenId SanTFuseikai2{"SanT不正解2"};
inline constexpr ScreenId SanEND{"SanEND"};
}  // namespace kairo::screens
