// Layouts 2.00 and 3.00 have no schema package here: their documents are compared with
// references checked by hand against the layouts' field tables. Indented, for reading.
#include "DocumentosCTe.h"

#include "fiscal/cte/xml/CTeW.h"
#include "support/Golden.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Midnight of a fixed day, shared by the date fields so that the references do not depend on when
// the tests run.
const QDateTime kDia(QDate(2025, 3, 14), QTime(0, 0));

// Starts from the full document built for 2.00 and adds groups on top: payment, a paper invoice,
// insurance, dangerous goods, and the toll, vehicle, seal and driver of the road modal. Each New()
// adds one item to its list.
void Rodo200(TCTe& c) {
    CTeCompleto(c, mdRodoviario, 2.0);
    c.ide.forPag = fpAPagar;
    c.ide.refCTe = ChaveTeste(57, 20);
    auto* nf = c.infCTeNorm.infDoc.infNF.New();
    nf->modelo = moNF011AAvulsa;
    nf->serie = QStringLiteral("1");
    nf->nDoc = QStringLiteral("1234");
    nf->dEmi = kDia;
    nf->vProd = 900;
    nf->vNF = 1000;
    nf->nCFOP = 5102;
    nf->nPeso = 12.5;
    auto* seg = c.infCTeNorm.seg.New();
    seg->respSeg = rsRemetente;
    seg->xSeg = QStringLiteral("SEGURADORA");
    seg->vCarga = 1000;
    auto* peri = c.infCTeNorm.peri.New();
    peri->nONU = QStringLiteral("1203");
    peri->xNomeAE = QStringLiteral("GASOLINA");
    peri->xClaRisco = QStringLiteral("3");
    // Text, with the unit inside it, unlike the numeric weights and volumes elsewhere in the
    // model.
    peri->qTotProd = QStringLiteral("20 L");
    TRodo& r = c.infCTeNorm.rodo;
    // Two days after kDia, that is 16 March 2025.
    r.dPrev = kDia.addDays(2);
    r.lota = ltSim;
    r.CIOT = QStringLiteral("123456789012");
    auto* vale = r.valePed.New();
    vale->CNPJForn = QStringLiteral("66777888000181");
    vale->nCompra = QStringLiteral("VP1");
    vale->vValePed = 35.5;
    auto* veic = r.veic.New();
    veic->RENAVAM = QStringLiteral("123456789");
    veic->placa = QStringLiteral("ABC1D23");
    veic->tara = 8000;
    veic->capKG = 20000;
    veic->capM3 = 80;
    // A vehicle of a third party, which is why the owner is filled in below. The tpProp inside
    // Prop is another field with the same name: it classifies the owner, not who holds the
    // vehicle.
    veic->tpProp = tpTerceiro;
    veic->tpRod = trTruck;
    veic->tpCar = tcFechada;
    veic->UF = QStringLiteral("SP");
    veic->Prop.CNPJCPF = QStringLiteral("98765432100");
    veic->Prop.RNTRC = QStringLiteral("ISENTO");
    veic->Prop.xNome = QStringLiteral("PROPRIETARIO");
    veic->Prop.IE = QStringLiteral("ISENTO");
    veic->Prop.UF = QStringLiteral("SP");
    veic->Prop.tpProp = tpTACIndependente;
    r.lacRodo.New()->nLacre = QStringLiteral("L1");
    auto* moto = r.moto.New();
    moto->xNome = QStringLiteral("MOTORISTA");
    moto->CPF = QStringLiteral("12345678909");
}

void Aquav200(TCTe& c) {
    CTeCompleto(c, mdAquaviario, 2.0);
    TAquav& a = c.infCTeNorm.aquav;
    a.nBooking = QStringLiteral("BK1");
    a.nCtrl = QStringLiteral("CT1");
    a.prtEmb = QStringLiteral("SANTOS");
    a.prtDest = QStringLiteral("RIO DE JANEIRO");
    c.ide.tpCTe = tcSubstituto;
    c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 21);
    // A substitute whose taker does not pay ICMS points to the annulment document. Ferrov300 takes
    // the other branch, tomaICMS, so the two references cover both forms.
    c.infCTeNorm.infCteSub.tomaNaoICMS.refCteAnu = ChaveTeste(57, 22);
}

void Aereo300(TCTe& c) {
    CTeCompleto(c, mdAereo, 3.0);
    c.ide.indGlobalizado = tiSim;
    c.infCTeNorm.infGlobalizado.xObs = QStringLiteral("Procedimento efetuado conforme resolucao");
    // Given with a point, so the reference also pins down how the writer renders punctuation in
    // this field.
    c.Emit.IEST = QStringLiteral("123.456");
    // Filled on purpose although 3.00 has no place for it: if the writer let it through, the text
    // would differ from the reference.
    c.infCTeNorm.aereo.xLAgEmi = QStringLiteral("NAO ESCRITO NA 3.00");
}

void Ferrov300(TCTe& c) {
    CTeCompleto(c, mdFerroviario, 3.0);
    c.ide.tpCTe = tcSubstituto;
    TInfCteSub& s = c.infCTeNorm.infCteSub;
    s.chCte = ChaveTeste(57, 23);
    // The taker who pays ICMS refers to an invoice by its data, one field at a time, instead of by
    // a key.
    s.tomaICMS.refNF.CNPJCPF = QStringLiteral("44555666000181");
    s.tomaICMS.refNF.modelo = QStringLiteral("01");
    s.tomaICMS.refNF.serie = 1;
    s.tomaICMS.refNF.nro = 778;
    s.tomaICMS.refNF.valor = 150.25;
    s.tomaICMS.refNF.dEmi = kDia;
    s.indAlteraToma = tiSim;
    c.infCTeNorm.ferrov.trafMut.chCTeFerroOrigem = ChaveTeste(57, 24);
}

void CTeOS300(TCTe& c) {
    CTeOSCompleto(c, 3.0);
    // Replaces the value left by CTeOSCompleto, after the builder has run; set before, it could be
    // overwritten.
    c.ide.indIEToma = inIsento;
}

void Anulacao200(TCTe& c) {
    CTeCompleto(c, mdDutoviario, 2.0);
    c.ide.tpCTe = tcAnulacao;
    // The annulled key sits at the top of the model, beside infCTeNorm and not inside it.
    c.infCteAnu.chCTe = ChaveTeste(57, 25);
    c.infCteAnu.dEmi = kDia;
}

} // namespace

TEST(CTeWLayouts, Documentos200E300IguaisAsReferencias) {
    FusoDosEstados();
    // Each file name is both the trace of a failure and the name of the reference, so a new case
    // needs a row here and a file in the golden folder.
    const struct {
        const char* arquivo;
        std::function<void(TCTe&)> preencher;
    } casos[] = {
        {"cte200_rodo.xml", Rodo200},
        {"cte200_aquav_substituto.xml", Aquav200},
        {"cte200_anulacao.xml", Anulacao200},
        {"cte300_aereo.xml", Aereo300},
        {"cte300_ferrov_substituto.xml", Ferrov300},
        {"cteos300.xml", CTeOS300},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        TCTe cte;
        caso.preencher(cte);
        TCTeW w(cte);
        // Has to be set before GerarXml, because the references are indented and the text is
        // compared as written.
        w.Gerador.Opcoes.IdentarXML = true;
        // Fixed values keep the output the same from run to run. The documents are neither signed
        // nor given a QR code here.
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
        w.GerarXml();
        // Alerts are checked apart from the text: a document can match its reference and still
        // have raised one.
        EXPECT_TRUE(w.Gerador.ListaDeAlertas.isEmpty()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
        EXPECT_GOLDEN(w.Gerador.ArquivoFormatoXML.toUtf8(),
                      QStringLiteral("fiscal/cte/xml/golden/") + QLatin1String(caso.arquivo));
    }
}
