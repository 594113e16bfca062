// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The end of a header of the checked vector: its helper macros undefined
// (suVectorMacros.h defines them). No include guard: each header ends here.
#undef SUVECTOR_CONSTEXPR
#undef SUVECTOR_UNSAFE_BUFFER_BEGIN
#undef SUVECTOR_UNSAFE_BUFFER_END
#undef SUVECTOR_LIFETIMEBOUND
#undef SUVECTOR_INLINE
#undef SUVECTOR_COLD
#undef SUVECTOR_NO_EXCEPTIONS
#undef SUVECTOR_BEGIN_NAMESPACE
#undef SUVECTOR_END_NAMESPACE
