/*
 * Converts a whole CT-e between its model and the INI text. LerIni and GravarIni run the same
 * Visitar, which takes the sections in a fixed order; the TVisitaCTeIni they pass decides whether
 * values flow into the model or out of it.
 */
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/cte/ini/CTeIniReader.h"
#include "fiscal/cte/ini/VisitaCTeIni.h"

namespace qelt::fiscal::cte {

namespace {

using namespace ini;

// The sections in the reader's order; the writer writes them in the same order.
void Visitar(const TVisitaCTeIni& v, TCTe& cte, const TPadroesCTeIni& p) {
    VisitarCabecalho(v, cte, p);
    // The header must come first: when reading, it fills ide.modelo and ide.tpCTe, from which
    // TipoIni chooses the body.
    const TTipoIni tipo = TipoIni(cte);
    switch (tipo) {
    case TTipoIni::Normal:
        VisitarToma4(v, cte.ide.toma4);
        VisitarCompl(v, cte.Compl);
        VisitarEmit(v, cte.Emit);
        VisitarRemDest(v, cte, true);
        VisitarVPrest(v, cte.vPrest);
        VisitarImpostos(v, cte.imp);
        // A substitute CT-e carries the whole normal body, as its XML does.
        if (cte.ide.tpCTe == tcNormal || cte.ide.tpCTe == tcSubstituto)
            VisitarNormal(v, cte);
        else if (cte.ide.tpCTe == tcComplemento)
            VisitarComplemento(v, cte);
        break;
    case TTipoIni::Simplificado:
        VisitarSimplificado(v, cte);
        break;
    case TTipoIni::OS:
        VisitarOS(v, cte);
        break;
    case TTipoIni::GTVe:
        VisitarGTVe(v, cte);
        break;
    case TTipoIni::Outro:
        break;
    }
    if (tipo != TTipoIni::Outro) VisitarFechamento(v, cte);
    // Runs after the body because the default state code comes from the emitter's UF.
    VisitarCUF(v, cte);
    VisitarAnulacaoEProtocolo(v, cte, v.Lendo() || tipo != TTipoIni::Outro);
}

} // namespace

bool TCTeIniReader::LerIni(const QString& AIniString) {
    TIniNFe ini;
    ini.LerTexto(nfe::CarregarTextoIniNFe(AIniString));
    TVisitaCTeIni v(ini, true);
    v.VersaoDF = VersaoDF;
    v.ExigirGrupos = ExigirGrupos;
    TPadroesCTeIni p;
    p.VersaoDF = VersaoDF;
    // Only 1 selects taHomologacao; 0 and any other number give taProducao.
    p.Ambiente = Ambiente == 1 ? taHomologacao : taProducao;
    p.tpEmis = tpEmis;
    Visitar(v, CTe, p);
    return true;
}

QString TCTeIniWriter::GravarIni() {
    // Checked before any section is visited, so a model with an invalid key yields no partial
    // text.
    if (!ValidarChave(CTe.infCTe.Id))
        throw EVizeDFeException(QStringLiteral("CTe Inconsistente para gerar INI. Chave Inválida."));
    TIniNFe ini;
    Visitar(TVisitaCTeIni(ini, false), CTe, {});
    return ini.Texto();
}

} // namespace qelt::fiscal::cte
