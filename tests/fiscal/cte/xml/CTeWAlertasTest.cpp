// Bad data never stops the writer: each bad field gives its alert line, the document is
// written whole (lists beyond their limits included) and GerarXml answers false.
#include "DocumentosCTe.h"

#include "fiscal/cte/xml/CTeW.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// One row of the table: how to spoil a document, the alert that must follow, and a piece of XML
// proving that the value was still written.
struct TCasoAlerta {
    const char* nome;
    // Receives the writer too, because some cases depend on its options, such as
    // ValidarInscricoes.
    std::function<void(TCTe&, TCTeW&)> estragar;
    // Compared for equality with a whole entry of the list, so the path, the ID, the description
    // and the wording all have to match.
    const char* alerta;  // one line of the alert list, whole
    const char* escrito; // a text the XML still holds
    // Rows that leave this out expect the text exactly once; the list cases give the full count,
    // entries over the limit included.
    int ocorrencias = 1; // of that text
};

// The starting point of most cases: the road document in the filler's default layout.
void CTeNormalCompleto(TCTe& c) {
    CTeCompleto(c, mdRodoviario);
}

// Each callback fills the document first and spoils it afterwards, since filling last could
// overwrite the bad value. Other alerts may come with the expected one, because the test looks for
// one entry and not for an exact list.
const TCasoAlerta kCasosAlerta[] = {
    {"campo obrigatório vazio",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         c.ide.natOp.clear();
     },
     "TAG:<ide> ID:#008/natOp(Descrição da Natureza da Operação) - Nenhum valor informado.", "<natOp/>"},
    {"município de início vazio num CT-e",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         c.ide.xMunIni.clear();
     },
     "TAG:<ide> ID:#028/xMunIni(Nome do município) - Nenhum valor informado.", "<xMunIni/>"},
    {"texto curto",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // The reason is set along with the contingency type and its start time. It has 10
         // characters, which is below the field's minimum.
         c.ide.tpEmis = teFSDA;
         c.ide.dhCont = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
         c.ide.xJust = QStringLiteral("Justif 123");
     },
     "TAG:<ide> ID:#058/xJust(Justificativa da entrada em contingência) - Tamanho menor que o mínimo "
     "permitido "
     "[Justif 123].",
     "<xJust>Justif 123</xJust>"},
    {"chave inválida",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         QString& chave = c.infCTeNorm.infDoc.infNFe[0].chave;
         // Index 43 is the last of the 44 digits, the check digit. A 1 becomes 2 and anything else
         // becomes 1, so the digit always changes and the key no longer checks, whatever key the
         // filler made.
         chave[43] = chave[43] == u'1' ? u'2' : u'1';
     },
     "TAG:<infCTeNorm><infDoc><infNFe> ID:#298/chave(Chave de acesso das NF-e referenciadas) - Conteúdo "
     "inválido.",
     "<infNFe><chave>3525"},
    {"UF inválida",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // XX has the right length but is no state, so the content is refused and not the size.
         c.dest.enderDest.UF = QStringLiteral("XX");
     },
     "TAG:<dest><enderDest> ID:#193/UF(Sigla da UF) - Conteúdo inválido.", "<UF>XX</UF>"},
    {"código de UF inválido",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         c.ide.cUF = 99;
     },
     "TAG:<ide> ID:#005/cUF(Código IBGE da UF) - Conteúdo inválido.", "<cUF>99</cUF>"},
    {"município inválido",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // One more than 3550308, the code of São Paulo; the last digit is a check digit, so the
         // changed code fails.
         c.Emit.enderEmit.cMun = 3550309;
     },
     "TAG:<emit><enderEmit> ID:#107/cMun(Código IBGE do município) - Conteúdo inválido.",
     "<cMun>3550309</cMun>"},
    {"CNPJ inválido",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // Fourteen digits select the CNPJ tag. The check digits for 998887770001 are 00, not 99.
         c.rem.CNPJCPF = QStringLiteral("99888777000199");
     },
     "TAG:<rem> ID:#113/CNPJ(CNPJ) - Conteúdo inválido.", "<rem><CNPJ>99888777000199</CNPJ>"},
    {"CPF inválido",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // Eleven digits select the CPF tag. The valid ending for 123456789 is 09, so 00 is
         // refused.
         c.exped.CNPJCPF = QStringLiteral("12345678900");
     },
     "TAG:<exped> ID:#144/CPF(CPF) - Conteúdo inválido.", "<exped><CPF>12345678900</CPF>"},
    {"CNPJ do emitente inválido",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // The valid number ends in 81; raising the last digit breaks the check without touching
         // the length.
         c.Emit.CNPJ = QStringLiteral("11222333000182");
     },
     "TAG:<emit> ID:#098/CNPJ(CNPJ(MF)) - Conteúdo inválido.", "<emit><CNPJ>11222333000182</CNPJ>"},
    {"IE inválida, validando inscrições",
     [](TCTe& c, TCTeW& w) {
         CTeNormalCompleto(c);
         c.dest.IE = QStringLiteral("123");
         // The option is set inside the callback, which runs before GerarXml, so it is in force
         // for this document.
         w.Opcoes.ValidarInscricoes = true;
     },
     "TAG:<dest> ID:#181/IE(Inscrição Estadual) - Conteúdo inválido.", "<IE>123</IE>"},
    {"SUFRAMA inválida, validando inscrições",
     [](TCTe& c, TCTeW& w) {
         CTeNormalCompleto(c);
         c.infCTeNorm.infDoc.infNFe[0].PIN = QStringLiteral("12345678");
         w.Opcoes.ValidarInscricoes = true;
     },
     "TAG:<infCTeNorm><infDoc><infNFe> ID:#299/PIN(Inscrição na SUFRAMA) - Conteúdo inválido.",
     "<PIN>12345678</PIN>"},
    {"CRT vazio na 4.00",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // The empty value still yields an empty element and an alert; this field's alert has
         // nothing after the hash sign.
         c.Emit.CRT = crtNenhum;
     },
     "TAG:<emit> ID:#/CRT(Código do Regime Tributário) - Nenhum valor informado.", "<CRT/>"},
    {"desoneração sem benefício",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // SituTrib and the CST inside ICMS20 are set to the same code. The value 12.5 is written
         // as 12.50 and brings cBenef with it, which is empty and so gives the alert.
         c.imp.ICMS.SituTrib = cst20;
         c.imp.ICMS.ICMS20.CST = cst20;
         c.imp.ICMS.ICMS20.vICMSDeson = 12.5;
     },
     "TAG:<imp><ICMS><ICMS20> ID:#228/cBenef(Código do Benefício Fiscal) - Nenhum valor informado.",
     "<vICMSDeson>12.50</vICMSDeson><cBenef/>"},
    {"QR code curto",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // Thirty characters are under the minimum. The alert quotes the content with its CDATA
         // wrapper, as it stands in the XML.
         c.infCTeSupl.qrCodCTe = QString(30, u'q');
     },
     "TAG:<infCTeSupl> ID:#196/qrCodCTe(Texto com o QR-Code impresso no DACTE) - Tamanho menor que o mínimo "
     "permitido [<![CDATA[qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq]]>].",
     "<qrCodCTe><![CDATA[qqq"},
    {"onze observações",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // The filler already supplies one entry, so ten more make eleven against a limit of 10.
         for (int i = 0; i < 10; ++i)
             c.Compl.ObsCont.New()->xTexto = QStringLiteral("obs");
     },
     "TAG:<compl> ID:#091/ObsCont(Observações de interesse do Contribuite) - Número de ocorrências maior que "
     "o "
     "máximo permitido - Máximo 10.",
     "<ObsCont xCampo=", 11},
    {"três documentos anteriores",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         auto& e = c.infCTeNorm.docAnt.emiDocAnt[0];
         // Two more beside the filler's one make three, over the limit of 2. Each new group gets
         // an electronic document with a different key.
         e.idDocAnt.New()->idDocAntEle.New()->chCTe = ChaveTeste(57, 12);
         e.idDocAnt.New()->idDocAntEle.New()->chCTe = ChaveTeste(57, 13);
     },
     "TAG:<infCTeNorm><docAnt><emiDocAnt> ID:#351/idDocAnt(Documentos de transporte anterior) - Número de "
     "ocorrências maior que o máximo permitido - Máximo 02.",
     "<idDocAnt>", 3},
    {"quatro lacres de contêiner",
     [](TCTe& c, TCTeW&) {
         CTeCompleto(c, mdAquaviario);
         // One seal comes from the filler; three more make four, over the limit of 3.
         for (int i = 0; i < 3; ++i)
             c.infCTeNorm.aquav.detCont[0].Lacre.New()->nLacre = QStringLiteral("L");
     },
     "TAG:<infCTeNorm><infModal versaoModal=\"4.00\"><aquav><detCont> ID:#18/lacre(Número dos Lacres) - "
     "Número de "
     "ocorrências maior que o máximo permitido - Máximo 3.",
     "<lacre>", 4},
    {"991 documentos anteriores de um item do simplificado",
     [](TCTe& c, TCTeW&) {
         CTeSimpCompleto(c);
         // The filler leaves no infDocAnt, so the loop itself has to reach 991, one over the limit
         // of 990. The same key is repeated in each entry.
         for (int i = 0; i < 991; ++i) {
             auto* a = c.det[0].infdocAnt.New();
             a->chCTe = ChaveTeste(57, 500);
             a->infNFeTranspParcial.New()->chNFe = ChaveTeste(55, 600);
         }
     },
     "TAG:<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><det nItem=\"1\"> ID:#345/infDocAnt(Emissor "
     "do "
     "documento anterior) - Número de ocorrências maior que o máximo permitido - Máximo 990.",
     "<infDocAnt>", 991},
    {"991 notas",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // The loop supplies all 991 notes, numbered 1 to 991, one more than the limit of 990.
         for (int i = 0; i < 991; ++i) {
             auto* nf = c.infCTeNorm.infDoc.infNF.New();
             nf->serie = QStringLiteral("1");
             nf->nDoc = QString::number(i + 1);
         }
     },
     "TAG:<infCTeNorm><infDoc> ID:#262/infNF(Informações da Nota Fiscal) - Número de ocorrências maior que o "
     "máximo permitido - Máximo 990.",
     "<infNF>", 991},
    {"onze complementados na 4.00",
     [](TCTe& c, TCTeW&) {
         CTeNormalCompleto(c);
         // Marks the document as a complement. The list infCteComp10 goes out under the tag
         // infCteComp, and eleven entries with keys numbered 100 to 110 pass its limit of 10.
         c.ide.tpCTe = tcComplemento;
         for (int i = 0; i < 11; ++i)
             c.infCteComp10.New()->chCTe = ChaveTeste(57, 100 + i);
     },
     "TAG: ID:#382/infCteComp() - Número de ocorrências maior que o máximo permitido - Máximo 10.",
     "<infCteComp>", 11},
    {"cinco veículos na 2.00 com lotação",
     [](TCTe& c, TCTeW&) {
         // The limit of 4 is reached here in layout 2.00 with lota set to ltSim; the loop supplies
         // all five vehicles.
         CTeCompleto(c, mdRodoviario, 2.0);
         c.infCTeNorm.rodo.lota = ltSim;
         for (int i = 0; i < 5; ++i)
             c.infCTeNorm.rodo.veic.New()->placa = QStringLiteral("ABC1D23");
     },
     "TAG:<infCTeNorm><infModal versaoModal=\"2.00\"><rodo> ID:#21/veic(Veiculos) - Número de ocorrências "
     "maior "
     "que o máximo permitido - Máximo 4.",
     "<veic>", 5},
    {"26 UF de percurso",
     [](TCTe& c, TCTeW&) {
         CTeOSCompleto(c);
         // The filler has one state on the route, so 25 more give 26.
         for (int i = 0; i < 25; ++i)
             c.ide.infPercurso.New()->UFPer = QStringLiteral("MG");
     },
     "TAG:<CTeOS xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><ide> ID:#023/infPercurso() - "
     "Número "
     "de ocorrências maior que o máximo permitido - Máximo 25.",
     "<infPercurso>", 26},
    {"1000 veículos da GTV-e",
     [](TCTe& c, TCTeW&) {
         GTVeCompleto(c);
         // With the vehicle already in the filler's document, 999 more make 1000.
         for (int i = 0; i < 999; ++i)
             c.detGTV.infVeiculo.New()->placa = QStringLiteral("ABC1D23");
     },
     "TAG:<GTVe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><detGTV> ID:#148/infVeiculo() - "
     "Número de ocorrências maior que o máximo permitido - Máximo 999.",
     "<infVeiculo>", 1000},
};

} // namespace

// Checks three things for each row: GerarXml answers false, the expected alert is in the list, and
// the XML is complete with the bad value still in it.
TEST(CTeWAlertas, CadaCampoRuimDaSuaLinhaEODocumentoSaiInteiro) {
    FusoDosEstados();
    for (const TCasoAlerta& caso : kCasosAlerta) {
        SCOPED_TRACE(caso.nome);
        TCTe cte;
        // The writer is built on a model that is still empty and the callback fills it afterwards,
        // so the writer has to see the model itself and not an earlier state of it.
        TCTeW w(cte);
        caso.estragar(cte, w);
        EXPECT_FALSE(w.GerarXml());
        const QStringList& alertas = w.Gerador.ListaDeAlertas;
        EXPECT_TRUE(alertas.contains(QString::fromUtf8(caso.alerta))) << alertas.join(u'\n').toStdString();
        const QString& xml = w.Gerador.ArquivoFormatoXML;
        EXPECT_EQ(xml.count(QString::fromUtf8(caso.escrito)), caso.ocorrencias);
        // The closing root tag at the very end shows that writing did not stop at the bad field.
        // Four names are accepted because the rows cover four kinds of document.
        EXPECT_TRUE(xml.endsWith(QStringLiteral("</CTe>")) || xml.endsWith(QStringLiteral("</CTeOS>")) ||
                    xml.endsWith(QStringLiteral("</GTVe>")) || xml.endsWith(QStringLiteral("</CTeSimp>")));
    }
}

// Nothing is filled in, not even the version, and the writer must still reach the closing root
// tag.
TEST(CTeWAlertas, ModeloVazioDaElementosVaziosEAlertasSemParar) {
    TCTe cte;
    TCTeW w(cte);
    EXPECT_FALSE(w.GerarXml());
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<natOp/>")));
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.endsWith(QStringLiteral("</infCte></CTe>")));
    EXPECT_GT(w.Gerador.ListaDeAlertas.size(), 10);
    // a right document after a bad one: the lists start empty each run
    CTeCompleto(cte, mdRodoviario);
    // The same writer is used again on purpose: alerts left from the first run would make this one
    // answer false.
    EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
}

// Covers the two places where text is transformed, element content and attribute values.
TEST(CTeWAlertas, QuebraDeLinhaEEscapeNoTexto) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    // A carriage return with line feed and a lone line feed each become one bar, so the first pair
    // must not give two.
    cte.Compl.xObs = QStringLiteral("linha 1\r\nA & B\nfim");
    cte.Compl.ObsCont[0].xCampo = QStringLiteral("Ped\"ido & <x>");
    TCTeW w(cte);
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<xObs>linha 1|A &amp; B|fim</xObs>")));
    // Within an attribute the double quote has to be escaped too, or it would end the value early.
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<ObsCont xCampo=\"Ped&quot;ido &amp; &lt;x&gt;\">")));
}
