#pragma once

namespace qelt::sped {

constexpr int kQuantidadeMunicipiosIBGE = 5566;
// Seven-digit municipality codes, "9999999" (abroad) included; the order means nothing.
extern const char* const kMunicipiosIBGE[kQuantidadeMunicipiosIBGE];

} // namespace qelt::sped
