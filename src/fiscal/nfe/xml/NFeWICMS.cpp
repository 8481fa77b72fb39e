// The ICMS group of an item: the group by regime and situation, its elements by its form in
// the group's table (CamposICMS.cpp).
#include "fiscal/nfe/xml/NFeW.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

// The two partial options each hold in one environment: fgtSomenteProducao gives true with
// taProducao and false with taHomologacao. An option not named here, such as fgtNunca, gives
// false.
bool Forcar(TForcarGeracaoTag opcao, TpcnTipoAmbiente tpAmb) {
    return opcao == fgtSempre || (opcao == fgtSomenteProducao && tpAmb == taProducao) ||
           (opcao == fgtSomenteHomologacao && tpAmb == taHomologacao);
}

// Several situations may share a group: 40, 41 and 50 all give "40", both Part situations give
// "Part".
struct TSufixoCST {
    TpcnCSTIcms CST;
    const char* sufixo;
};

// clang-format off
constexpr TSufixoCST kSufixos[] = {
    {cst00, "00"}, {cst10, "10"}, {cst20, "20"}, {cst30, "30"}, {cst40, "40"}, {cst41, "40"},
    {cst50, "40"}, {cst51, "51"}, {cst60, "60"}, {cst70, "70"}, {cst90, "90"}, {cstPart10, "Part"},
    {cstPart90, "Part"}, {cstRep41, "ST"}, {cstRep60, "ST"}, {cst02, "02"}, {cst15, "15"}, {cst53, "53"},
    {cst61, "61"}};
// clang-format on

// A form's rows, block by block: an optional block goes where one of its opening values is
// there (or the option forcing its rejection code applies).
void EscreverLinhasICMS(TGerador& gerador, double versao, const TLinhasICMS& linhas, const TICMS& c,
                        bool forcar938, bool forcar906) {
    // Carries the decision on the substitution block to its FCP block, so the table must list biSt
    // before biFcpSt.
    bool stEscrito = false;
    // Each pass takes one run of neighbouring rows with the same block. Rows of a block must stay
    // adjacent, or each run would be judged on its own.
    for (auto ini = linhas.begin(); ini != linhas.end();) {
        const TBlocoICMS bloco = ini->bloco;
        const auto fim =
            std::find_if(ini, linhas.end(), [bloco](const TCampoICMS& l) { return l.bloco != bloco; });
        const bool forcado = (bloco == biRetido && forcar938) || (bloco == biEfetivo && forcar906);
        // A block with no opening row is mandatory and is written without looking at its values.
        const bool opcional = std::any_of(ini, fim, [](const TCampoICMS& l) { return l.abre; });
        bool escreve = !opcional || forcado || std::any_of(ini, fim, [&c](const TCampoICMS& l) {
            return l.abre && ValorPresenteICMS(l.campo, c);
        });
        // an optional FCP of the substitution goes inside its substitution
        if (bloco == biFcpSt && opcional) escreve = escreve && stEscrito;
        if (bloco == biSt) stEscrito = escreve;
        for (auto l = ini; escreve && l != fim; ++l) {
            if (!l->campo.Em(versao, ucEscrita)) continue;
            // A row may hang on another field: it is skipped when the field named in quando has no
            // value.
            if (l->quando && !ValorPresenteICMS(CampoNFe(CamposICMS(), QString::fromLatin1(l->quando)), c))
                continue;
            // A copy, because oc is raised to 1 for a forced block; changing the entry itself
            // would alter the shared table.
            TCampoNFe<TICMS> campo = l->campo;
            if (bloco == biRetido && forcado) campo.oc = 1;
            EscreverCampoNFe(gerador, versao, campo, campo.Valor(c));
        }
        ini = fim;
    }
}

} // namespace

QString SufixoGrupoICMS(TpcnCSTIcms CST) {
    for (const auto& s : kSufixos)
        if (s.CST == CST) return QLatin1String(s.sufixo);
    return {};
}

bool TNFeW::ForcarTag938() const {
    return Forcar(Opcoes.ForcarGerarTagRejeicao938, NFe.Ide.tpAmb);
}

bool TNFeW::ForcarTag906() const {
    // Unlike 938, this option also needs a final consumer.
    return NFe.Ide.indFinal == cfConsumidorFinal && Forcar(Opcoes.ForcarGerarTagRejeicao906, NFe.Ide.tpAmb);
}

void TNFeW::EscreverICMS(int i) {
    const TICMS& c = NFe.Det[i].Imposto.ICMS;
    // These four situations use the CST groups whatever the issuer's regime, so even a Simples
    // issuer gets ICMS61 for cst61.
    const bool monofasico = c.CST == cst02 || c.CST == cst15 || c.CST == cst53 || c.CST == cst61;
    // An issuer of the Simples above the revenue limit is taxed like one of the normal regime and
    // writes CST, not CSOSN.
    const bool regimeNormal = NFe.Emit.CRT == crtSimplesExcessoReceita || NFe.Emit.CRT == crtRegimeNormal;
    Grupo(S("ICMS"), S("N01"));
    if (monofasico || regimeNormal) {
        QString sufixo = SufixoGrupoICMS(c.CST);
        // Before layout 4.00 cstRep60 goes into ICMS60 instead of ICMSST. Only the tag changes:
        // the register and the form still follow the CST.
        if (c.CST == cstRep60 && V() < 4.00) sufixo = S("60");
        Grupo(S("ICMS") + sufixo, S("N") + CSTICMSToRegistroTXT(c.CST));
        // A situation without a form gets only the head rows, so the group is still opened and
        // closed.
        const TFormaICMS* f = FormaICMS(c.CST);
        EscreverLinhasICMS(Gerador, V(), f ? f->campos : CabecaICMS(false), c, ForcarTag938(),
                           ForcarTag906());
        Grupo(S("/ICMS") + sufixo);
    } else {
        // Kept in a variable because the closing tag must repeat it exactly.
        const QString grupo = S("ICMSSN") + CSOSNToGrupoICMSSN(c.CSOSN);
        Grupo(grupo, S("N") + CSOSNToRegistroTXT(c.CSOSN));
        const TFormaICMS* f = FormaICMSSN(c.CSOSN);
        EscreverLinhasICMS(Gerador, V(), f ? f->campos : CabecaICMS(true), c, ForcarTag938(), ForcarTag906());
        Grupo(S("/") + grupo);
    }
    Grupo(S("/ICMS"));
}

} // namespace qelt::fiscal::nfe
