/*
 * Writes filled notes and checks the text and the alerts for the item taxes, totals, transport,
 * billing, payment and closing groups. The first test fills many optional groups at once and wants
 * a valid document without alerts. The others bind one writer to one note, change fields and write
 * again, so what an earlier step set still counts later and the order of the steps matters. Values
 * that break a limit are still expected in the XML, and the alert is what reports them.
 */
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

using qelt::test::Alertas;
using qelt::test::Gerar;

// The model-55 note with every optional group of the later Parts filled.
void PreencherGruposOpcionais(TNFe& nota) {
    // The note must already have at least two items, since the first gets the IPI, PISST and
    // return values and the second the import and interstate ones.
    TDetCollectionItem& d = nota.Det[0];
    d.Imposto.IPI.CST = ipi50;
    // The amounts agree with their rates: 5% of 21 is 1.05, and for PISST below 1.65% of 21 is
    // 0.3465, rounded to 0.35.
    d.Imposto.IPI.vBC = 21;
    d.Imposto.IPI.pIPI = 5;
    d.Imposto.IPI.vIPI = 1.05;
    d.Imposto.PISST.vBc = 21;
    d.Imposto.PISST.pPis = 1.65;
    d.Imposto.PISST.vPIS = 0.35;
    d.Imposto.PISST.indSomaPISST = ispPISSTNaoCompoe;
    d.obsCont.xCampo = QStringLiteral("Lote");
    d.obsCont.xTexto = QStringLiteral("L-12");
    d.pDevol = 50;
    d.vIPIDevol = 0.52;
    TDetCollectionItem& d2 = nota.Det[1];
    d2.Prod.CFOP = QStringLiteral("3102"); // import with no II values: II with zeros
    d2.Imposto.ICMSUFDest.pICMSInterPart = 100;
    d2.Imposto.ICMSUFDest.pICMSInter = 12;
    nota.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000161");
    nota.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES RAPIDO");
    // Given with dots on purpose; the test looks for the digits alone in the XML.
    nota.Transp.Transporta.IE = QStringLiteral("110.042.490.114");
    nota.Transp.Transporta.UF = QStringLiteral("SP");
    nota.Transp.veicTransp.placa = QStringLiteral("ABC1D23");
    nota.Transp.veicTransp.UF = QStringLiteral("SP");
    auto* vol = nota.Transp.Vol.New();
    vol->qVol = 2;
    vol->esp = QStringLiteral("CAIXA");
    vol->pesoB = 12.5;
    vol->Lacres.New()->nLacre = QStringLiteral("L1");
    nota.Cobr.Fat.nFat = QStringLiteral("123");
    // The invoice matches its single instalment below, 29.97 in each.
    nota.Cobr.Fat.vOrig = 29.97;
    nota.Cobr.Fat.vLiq = 29.97;
    auto* dup = nota.Cobr.Dup.New();
    dup->nDup = QStringLiteral("001");
    dup->dVenc = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
    dup->vDup = 29.97;
    // A card payment added to the list, with the integration type, brand and authorisation code
    // that belong to the card group.
    auto* cartao = nota.pag.New();
    cartao->tPag = fpCartaoCredito;
    cartao->vPag = 10;
    cartao->tpIntegra = tiPagNaoIntegrado;
    cartao->tBand = bcVisa;
    cartao->cAut = QStringLiteral("A1B2");
    nota.infIntermed.CNPJ = QStringLiteral("11444777000161");
    nota.infIntermed.idCadIntTran = QStringLiteral("LOJA-123");
    // The spaces around the name, here and in obsFisco, are there to be trimmed: the test expects
    // "Pedido" and "Regime" in the attributes.
    nota.InfAdic.obsCont.New()->xCampo = QStringLiteral("  Pedido  ");
    nota.InfAdic.obsCont[0].xTexto = QStringLiteral("P-1");
    nota.InfAdic.obsFisco.New()->xCampo = QStringLiteral("  Regime  ");
    nota.InfAdic.obsFisco[0].xTexto = QStringLiteral("Especial");
    auto* proc = nota.InfAdic.procRef.New();
    proc->nProc = QStringLiteral("12345");
    proc->indProc = ipSEFAZ;
    nota.exporta.UFSaidaPais = QStringLiteral("SP");
    nota.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
    nota.compra.xPed = QStringLiteral("PC-9");
    nota.infRespTec.CNPJ = QStringLiteral("11222333000181");
    nota.infRespTec.xContato = QStringLiteral("Suporte Qelt");
    nota.infRespTec.email = QStringLiteral("suporte@qelt.com.br");
    nota.infRespTec.fone = QStringLiteral("1133334444");
}

} // namespace

TEST(NFeWGrupos, NotaComGruposOpcionaisValidaNoEsquemaOficial) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    // The official schema requires a signature element, so a made-up one has to be in place before
    // the check.
    qelt::test::AssinaturaFicticia(nota);
    PreencherGruposOpcionais(nota);
    TNFeW w(nota);
    // Number and code go together. The number 1 is expected as "01", and of the code just its hash
    // is looked for, worked out again from the same code and the key of the written note.
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const QString xml = Gerar(w);
    EXPECT_TRUE(w.Gerador.ListaDeAlertas.isEmpty()) << Alertas(w).toStdString();
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(xml.toUtf8(), qelt::test::EsquemaNFe()));
    // Looks at the note after writing, not at the text; PreencherGruposOpcionais sets no cEnq.
    EXPECT_EQ(nota.Det[0].Imposto.IPI.cEnq, QStringLiteral("999"));
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<obsCont xCampo=\"Pedido\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<obsFisco xCampo=\"Regime\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<idCSRT>01</idCSRT><hashCSRT>") +
                             CalcularHashCSRT(w.CSRT, w.ChaveNFe()) + QStringLiteral("</hashCSRT>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>110042490114</IE>")));
}

TEST(NFeWGrupos, RegrasDosImpostosDoItem) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 65);
    TDetCollectionItem& d = nota.Det[0];
    // The writer is made once, before the fields change. Each Gerar call sees the note as it is at
    // that moment.
    TNFeW w(nota);
    d.Imposto.IPI.vIPI = 5;
    d.Imposto.PIS = TPIS{};
    d.Imposto.COFINS = TCOFINS{};
    QString xml = Gerar(w);
    EXPECT_FALSE(xml.contains(QStringLiteral("<IPI>"))); // never in model 65
    EXPECT_FALSE(xml.contains(QStringLiteral("<PIS>"))); // CST 01 with zeros in model 65
    // The zeros that suppress the group with CST 01 do not suppress it here: a non-taxed CST is
    // written even with no values.
    d.Imposto.PIS.CST = pis07;
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<PIS><PISNT><CST>07</CST></PISNT></PIS>")));

    // From here on the model allows IPI, so its absence in the next check comes from the blank
    // group and no longer from the model.
    nota.Ide.modelo = 55;
    d.Imposto.IPI = TIPI{};
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("<IPI>")));
    d.Imposto.IPI.CST = ipi53;
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<IPINT><CST>53</CST></IPINT>")));
    // With the option off, the same ipi53 that was just written as IPINT is left out together with
    // its IPI group.
    w.Opcoes.GerarTagIPIparaNaoTributado = false;
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("<IPI>")));

    d.Imposto.PIS.CST = pis99;
    // Both ways of computing are filled, a base of 10 and a quantity of 2 at 0.5, which gives the
    // vPIS of 1. The quantity form is the one written, and the alert reports the mix.
    d.Imposto.PIS.vBC = 10;
    d.Imposto.PIS.qBCProd = 2;
    d.Imposto.PIS.vAliqProd = 0.5;
    d.Imposto.PIS.vPIS = 1;
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<PISOutr><CST>99</CST><qBCProd>2.0000</qBCProd>")));
    EXPECT_TRUE(Alertas(w).contains(
        QStringLiteral("ID:Q05/PISOutr(Grupo PIS outras operações) - As TAG <vBC> e <pPIS> "
                       "não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>.")));

    // Too long for the field. The 25 letters are written uncut, and the alert alone tells of the
    // excess.
    d.obsCont.xCampo = QString(25, u'c');
    d.obsCont.xTexto = QStringLiteral("x");
    xml = Gerar(w);
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<obsCont xCampo=\"") + QString(25, u'c') + QStringLiteral("\">")));
    EXPECT_TRUE(Alertas(w).contains(
        QStringLiteral("ID:VA03/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido.")));
}

TEST(NFeWGrupos, TotaisTransporteCobrancaEPagamento) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    TNFeW w(nota);
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<transp><modFrete>0</modFrete></transp>")));

    // One trailer more than the five allowed. The six are all written, and the alert names the
    // limit.
    for (int i = 0; i < 6; ++i)
        nota.Transp.Reboque.New()->placa = QStringLiteral("XYZ1234");
    QString xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<reboque>")), 6);
    EXPECT_TRUE(Alertas(w).contains(QStringLiteral(
        "ID:X22/reboque(Reboque) - Número de ocorrências maior que o máximo permitido - Máximo 5.")));

    // Instalments without an invoice: cobr then begins straight with dup.
    nota.Cobr.Dup.New()->vDup = 10;
    nota.Cobr.Dup.New()->vDup = 20;
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cobr><dup>")));
    // In 4.00 an invoice number alone brings the three amounts as zeros, while in 3.10, just
    // below, the zero amounts are left out.
    nota.Cobr.Fat.nFat = QStringLiteral("1");
    EXPECT_TRUE(Gerar(w).contains(
        QStringLiteral("<fat><nFat>1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat>")));
    nota.infNFe.Versao = 3.10;
    EXPECT_TRUE(Gerar(w).contains(QStringLiteral("<fat><nFat>1</nFat></fat>")));

    // 3.10 model 65: one pag per line and no vTroco; 4.00: one pag with detPag lines.
    nota.Ide.modelo = 65;
    // Joins the payment that PreencherNota made, hence the two lines counted below.
    nota.pag.New()->vPag = 1;
    xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<pag>")), 2);
    EXPECT_FALSE(xml.contains(QStringLiteral("vTroco")));
    nota.infNFe.Versao = 4.00;
    xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<pag>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<detPag>")), 2);
    EXPECT_FALSE(xml.contains(QStringLiteral("<card>")));

    // A deduction by itself is not enough to open the service totals.
    nota.Total.ISSQNtot.vDeducao = 5;
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("ISSQNtot")));
    // The CFOP alone opens retTransp. The city code was not given, so it goes out as 0 and raises
    // an alert.
    nota.Transp.retTransp.CFOP = QStringLiteral("5353");
    xml = Gerar(w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<CFOP>5353</CFOP><cMunFG>0</cMunFG></retTransp>")));
    EXPECT_TRUE(
        Alertas(w).contains(QStringLiteral("ID:X17/cMunFG(Código do Município FG) - Conteúdo inválido.")));
}

TEST(NFeWGrupos, GruposDeFechamento) {
    TNFe nota;
    qelt::test::PreencherNota(nota, 55);
    TNFeW w(nota);
    // Nothing but spaces counts as empty, so the group is not opened.
    nota.InfAdic.infCpl = QStringLiteral("   ");
    EXPECT_FALSE(Gerar(w).contains(QStringLiteral("<infAdic>")));
    // One more than the ten allowed; as with the trailers, they are written and reported.
    for (int i = 0; i < 11; ++i) {
        auto* o = nota.InfAdic.obsCont.New();
        o->xCampo = QStringLiteral("C");
        o->xTexto = QStringLiteral("T");
    }
    nota.InfAdic.procRef.New()->nProc = QStringLiteral("9");
    QString xml = Gerar(w);
    EXPECT_EQ(xml.count(QStringLiteral("<obsCont ")), 11);
    EXPECT_TRUE(Alertas(w).contains(
        QStringLiteral("ID:Z04/obsCont(Observações de interesse do Contribuite) - Número de "
                       "ocorrências maior que o máximo permitido - Máximo 10.")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<indProc>0</indProc></procRef>")));

    nota.infNFe.Versao = 3.10;
    // In 3.10 the state alone opens the export group, and the place not given is written as an
    // empty element.
    nota.exporta.UFSaidaPais = QStringLiteral("SP");
    xml = Gerar(w);
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta/></exporta>")));

    nota.infNFe.Versao = 4.00;
    nota.infRespTec.CNPJ = QStringLiteral("11222333000181");
    // The code is set but IdCSRT is not, and without the number no CSRT group is written. The code
    // itself is a secret and must not show up in the XML.
    w.CSRT = QStringLiteral("segredo");
    xml = Gerar(w);
    EXPECT_FALSE(xml.contains(QStringLiteral("idCSRT")));
    EXPECT_FALSE(xml.contains(QStringLiteral("segredo")));
}
