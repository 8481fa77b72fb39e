#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/GruposICMS.h"
#include "fiscal/nfe/modelo/Imposto.h"

#include <QStringList>

// The ICMS group of an item: one form per situation group (ICMS00, ICMS10, ... ICMSSN900), its
// rows in the writer's order, each row in the block of elements it belongs to. Which blocks a
// situation carries (GruposICMS.h) is read from its form, so the writer, the builders' rule and
// the totals answer from these rows.
namespace qelt::fiscal::nfe {

enum TBlocoICMS : std::uint8_t {
    biSituacao,  // orig and CST or CSOSN
    biProprio,   // TBlocosICMS::Proprio
    biFcp,       // TBlocosICMS::Fcp
    biSt,        // TBlocosICMS::St
    biFcpSt,     // TBlocosICMS::St, the FCP of the substitution
    biDeson,     // TBlocosICMS::Deson
    biStDeson,   // TBlocosICMS::StDeson
    biRetido,    // TBlocosICMS::Retido
    biFcpStRet,  // TBlocosICMS::Retido, its FCP
    biCredito,   // TBlocosICMS::Credito
    biDiferido,  // the deferral of CST 51
    biFcpDif,    // the FCP deferral of CST 51
    biEfetivo,   // the effective base and rate
    biPartilha,  // the partition between states
    biStDestino, // the ST of the destination state (representative)
    biMonofasico // the single-phase fuel taxation
};

struct TCampoICMS {
    TBlocoICMS bloco;
    TCampoNFe<TICMS> campo;
    // A block with rows marked `abre` is optional in its form: written where the value of one
    // of those rows is above zero.
    bool abre = false;
    // The row alone is written only where the value of that tag is above zero.
    const char* quando = nullptr;
};
using TLinhasICMS = std::vector<TCampoICMS>;

struct TFormaICMS {
    std::vector<TpcnCSTIcms> CST;     // the regime normal's situations of the form
    std::vector<TpcnCSOSNIcms> CSOSN; // or Simples Nacional's
    TLinhasICMS campos;
    // The partition, representative and single-phase groups carry what they are given; the
    // blocks of the others are the blocks of their rows.
    bool blocosDasLinhas = true;
};

const std::vector<TFormaICMS>& FormasICMS();
// nullptr for a situation no form writes (only orig and the code are written).
const TFormaICMS* FormaICMS(TpcnCSTIcms cst);
const TFormaICMS* FormaICMSSN(TpcnCSOSNIcms csosn);
// Rows of a situation without a form.
const TLinhasICMS& CabecaICMS(bool simples);

// One row per member, the first of its tag across the forms: what the reader reads and the INI
// carries.
const TTabelaNFe<TICMS>& CamposICMS();

// The situations whose blocks answer `pergunta` (a flag or a question of TBlocosICMS), as the
// stored items write them: the CST's two digits under the regime normal, the CSOSN under
// Simples Nacional.
QStringList SituacoesICMS(bool simples, const std::function<bool(const TBlocosICMS&)>& pergunta);

// Zeroes every number of the rows whose block `b` does not carry.
void LimpaBlocosICMS(TICMS& icms, const TBlocosICMS& b);

// Whether the row's value (a number above zero, a text or code not empty) is there.
bool ValorPresenteICMS(const TCampoNFe<TICMS>& c, const TICMS& icms);

} // namespace qelt::fiscal::nfe
