// The reader's stops, reading differences and tolerant cases, on small texts.
#include "fiscal/cte/xml/CTeR.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// After the CTe prefix come the 44 digits of the access key. The prefix alone counts as no Id at
// all, as the second stop case below shows.
const QString kId = QStringLiteral("CTe35250311222333000181570010000000421123456787");

// Puts a body inside the least root that passes the Id and versao checks. The body is joined on
// after arg has run, so a percent sign inside it is never taken for a place marker.
QString Doc(const QString& corpo, const QString& versao = QStringLiteral("4.00")) {
    return QStringLiteral("<CTe><infCte versao=\"%1\" Id=\"%2\">").arg(versao, kId) + corpo +
           QStringLiteral("</infCte></CTe>");
}

// cCT and CFOP are present and numeric because letters in the first, or nothing in the second,
// stop the read before later groups are reached. Model 57 with tpCTe 0 selects the ordinary CT-e.
const QString kIde = QStringLiteral("<ide><cCT>1</cCT><CFOP>5353</CFOP><mod>57</mod><tpCTe>0</tpCTe></ide>");

// The documents here are fragments, read without the groups they lack.
void Ler(TCTe& cte, const QString& xml, TVersaoCTe* versao = nullptr) {
    // The switch has to be set before LerXml runs. VersaoDF is copied after it returns, so when
    // the read throws, the caller's variable keeps its earlier value.
    TCTeR r(cte);
    r.ExigirGrupos = false;
    r.Leitor.Arquivo = xml;
    r.LerXml();
    if (versao) *versao = r.VersaoDF;
}

// Turns a stop into its message and a completed read into an empty string. The model belongs to
// the caller, so what was filled before the exception can still be inspected.
QString Erro(TCTe& cte, const QString& xml) {
    try {
        Ler(cte, xml);
    } catch (const std::exception& e) {
        // The messages hold accented text such as "Não encontrei", so the bytes must be decoded as
        // UTF-8 to compare equal.
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

// Each case breaks one thing and checks two: how the message starts, and what the model holds at
// that moment. A read that wrongly succeeds fails too, since an empty string does not start with
// the expected text.
TEST(CTeRCasos, ParadasPorIdVersaoEConversoesGuardandoOQueFoiLido) {
    const QString emitente = QStringLiteral("<emit><CNPJ>11222333000181</CNPJ></emit>");
    const struct {
        const char* nome;
        QString xml;
        const char* mensagem; // the start of the message
        // Value left in infCTe.versao by the stop. It is 0 when the Id is refused, even with
        // versao 4.00 present, so the Id is checked before versao is stored; it is -1 when versao
        // is missing, and 4 once the header has passed.
        double versao;
    } casos[] = {
        {"sem Id", QStringLiteral("<CTe><infCte versao=\"4.00\">") + kIde + QStringLiteral("</infCte></CTe>"),
         "Não encontrei o atributo: Id", 0},
        {"Id só com o prefixo", QStringLiteral("<CTe><infCte versao=\"4.00\" Id=\"CTe\"></infCte></CTe>"),
         "Não encontrei o atributo: Id", 0},
        {"sem versao", QStringLiteral("<CTe><infCte Id=\"%1\"></infCte></CTe>").arg(kId),
         "Não encontrei o atributo: versao", -1},
        {"cCT não numérico", Doc(QStringLiteral("<ide><cCT>12A</cCT><CFOP>5353</CFOP></ide>")), "\"12A\"", 4},
        {"CFOP vazio", Doc(QStringLiteral("<ide><cCT>1</cCT><CFOP></CFOP></ide>")), "\"\"", 4},
        {"cUnid fora das seis unidades",
         Doc(kIde + emitente +
             QStringLiteral("<infCTeNorm><infCarga><infQ><cUnid>07</cUnid></infQ></infCarga></infCTeNorm>")),
         "\"07\"", 4},
        {"cUnid vazio",
         Doc(kIde + emitente +
             QStringLiteral("<infCTeNorm><infCarga><infQ><cUnid></cUnid></infQ></infCarga></infCTeNorm>")),
         "\"\"", 4},
        {"data malformada",
         Doc(kIde + emitente +
             QStringLiteral("<infCTeNorm><infDoc><infNFe><chave>1</chave><dPrev>2025-13-01</dPrev></infNFe></"
                            "infDoc></infCTeNorm>")),
         "\"2025-13-01\"", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        const QString erro = Erro(cte, c.xml);
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.mensagem))) << erro.toStdString();
        EXPECT_EQ(cte.infCTe.versao, c.versao);
        // Applies to the cases that carry an issuer. Their bad value sits in infCTeNorm, which is
        // read after emit, so the CNPJ must already be in the model.
        if (c.versao == 4 && c.xml.contains(QLatin1String("<emit>"))) {
            EXPECT_EQ(cte.Emit.CNPJ, QStringLiteral("11222333000181")); // read before the stop
        }
    }
}

// The versao text sets the layout, while mod and tpCTe inside ide choose which groups are read;
// the root element stays CTe in all these texts.
TEST(CTeRCasos, VersaoDoLayoutEEscolhaDaSequencia) {
    TVersaoCTe v{};
    TCTe a;
    // A decimal comma is accepted: "4,00" gives both the 4.00 layout and the number 4.0.
    Ler(a, Doc(kIde, QStringLiteral("4,00")), &v);
    EXPECT_EQ(v, ve400);
    EXPECT_EQ(a.infCTe.versao, 4.0);
    TCTe b;
    // The text 3.10 does not stop the read; it falls to the 2.00 layout.
    Ler(b, Doc(kIde, QStringLiteral("3.10")), &v);
    EXPECT_EQ(v, ve200);
    // tpCTe 4 with model 57 reads as a GTV-e: its origem is read.
    TCTe g;
    Ler(g, Doc(QStringLiteral("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>57</mod><tpCTe>4</tpCTe></ide>"
                              "<origem><xLgr>RUA</xLgr><fone>1133334444</fone></origem>")));
    EXPECT_EQ(g.origem.xLgr, QStringLiteral("RUA"));
    // The fragment has no CEP, and the numeric field then reads 0 instead of stopping.
    EXPECT_EQ(g.origem.CEP, 0);
    // An annulment CT-e OS keeps its infCteAnu, which the writer writes in 2.00 and 3.00.
    TCTe os;
    Ler(os, Doc(QStringLiteral("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>67</mod><tpCTe>2</tpCTe></ide>"
                               "<infCteAnu><chCte>35250311222333000181670010000000251123456780</chCte>"
                               "<dEmi>2025-03-14</dEmi></infCteAnu>"),
                QStringLiteral("3.00")));
    // The text spells the tag chCte while the field is chCTe; the value has to arrive despite the
    // different case.
    EXPECT_EQ(os.infCteAnu.chCTe, QStringLiteral("35250311222333000181670010000000251123456780"));
    EXPECT_EQ(os.infCteAnu.dEmi.date(), QDate(2025, 3, 14));
}

// The tag qtdRat occurs both in the transport unit and in the cargo units nested in it, so the
// reader must not take a nested value for the outer one.
TEST(CTeRCasos, RateioDaUnidadeDeTransporteEUnidadesDeMedida) {
    // Two cargo units with 10 and 20. In the second case the transport unit has no qtdRat of its
    // own, and 0 is expected, not the 10 of the first nested unit.
    const QString carga =
        QStringLiteral("<infUnidCarga><idUnidCarga>A</idUnidCarga><qtdRat>10</qtdRat></infUnidCarga>"
                       "<infUnidCarga><idUnidCarga>B</idUnidCarga><qtdRat>20</qtdRat></infUnidCarga>");
    const struct {
        QString unidade;
        double qtdRat;
    } casos[] = {
        {carga + QStringLiteral("<qtdRat>5.5</qtdRat>"), 5.5},
        {carga, 0},
        {QStringLiteral("<qtdRat>7</qtdRat>"), 7},
    };
    for (const auto& c : casos) {
        TCTe cte;
        Ler(cte, Doc(kIde +
                     QStringLiteral("<infCTeNorm><infCarga><infQ><cUnid>01</cUnid></infQ>"
                                    "<infQ><cUnid>1</cUnid></infQ></infCarga><infDoc><infNFe><chNFe>K</chNFe>"
                                    "<infUnidTransp><idUnidTransp>T</idUnidTransp>") +
                     c.unidade + QStringLiteral("</infUnidTransp></infNFe></infDoc></infCTeNorm>")));
        const TInfNFeCollectionItem& nfe = cte.infCTeNorm.infDoc.infNFe[0];
        // The text uses chNFe where other documents use chave; both land in the same field.
        EXPECT_EQ(nfe.chave, QStringLiteral("K"));
        EXPECT_DOUBLE_EQ(nfe.infUnidTransp[0].qtdRat, c.qtdRat);
        // The cargo units lie inside infUnidTransp, so they must not appear a second time in the
        // note's own list.
        EXPECT_EQ(nfe.infUnidCarga.Count(), 0);
        if (c.unidade.contains(QLatin1String("infUnidCarga"))) {
            EXPECT_DOUBLE_EQ(nfe.infUnidTransp[0].infUnidCarga[1].qtdRat, 20);
        }
        // "01" and "1" both give uKG: the leading zero is optional.
        EXPECT_EQ(cte.infCTeNorm.infCarga.infQ[0].cUnid, uKG);
        EXPECT_EQ(cte.infCTeNorm.infCarga.infQ[1].cUnid, uKG);
    }
}

// Covers tags whose name repeats at several depths, where the reader has to tell the outer value
// from the nested one, together with the signature and the QR code.
TEST(CTeRCasos, TomadoresUFDoVeiculoAssinaturaEQRCode) {
    TCTe os;
    // The text has no signature, so this earlier value must be gone after the read; otherwise a
    // reused model would keep the signature of another document.
    os.signature.DigestValue = QStringLiteral("antigo");
    Ler(os, Doc(QStringLiteral(
                "<ide><cCT>1</cCT><CFOP>1</CFOP><mod>67</mod><tpCTe>0</tpCTe></ide>"
                "<toma><CNPJ>11222333000181</CNPJ><xNome>TOMADOR</xNome></toma>"
                "<infCTeNorm><infModal><rodoOS><TAF>123</TAF><veic><placa>ABC1234</placa>"
                "<prop><CPF>12345678909</CPF><UF>PR</UF></prop><UF>SC</UF></veic></rodoOS></infModal>"
                "</infCTeNorm><infCTeSupl><qrCodCTe><![CDATA[https://x?a=1&b=2]]></qrCodCTe></infCTeSupl>")));
    EXPECT_EQ(os.toma.CNPJCPF, QStringLiteral("11222333000181"));
    // With no inner toma code in the group, the field ends as tmRemetente.
    EXPECT_EQ(os.toma.Toma, tmRemetente);
    // The owner's UF, PR, comes first in the text and the vehicle's own, SC, after it. Taking the
    // first UF found inside veic would give PR for both.
    EXPECT_EQ(os.infCTeNorm.rodoOS.veic.UF, QStringLiteral("SC"));
    EXPECT_EQ(os.infCTeNorm.rodoOS.veic.prop.UF, QStringLiteral("PR"));
    EXPECT_EQ(os.infCTeNorm.rodoOS.veic.prop.CNPJCPF, QStringLiteral("12345678909"));
    // The CDATA wrapper is removed and the ampersand inside it stays as it is.
    EXPECT_EQ(os.infCTeSupl.qrCodCTe, QStringLiteral("https://x?a=1&b=2"));
    EXPECT_TRUE(os.signature.DigestValue.isEmpty());

    // A document or name found only after locEnt belongs to the delivery place.
    TCTe dest;
    Ler(dest, Doc(kIde + QStringLiteral("<dest><IE>ISENTO</IE><locEnt><CNPJ>11222333000181</CNPJ>"
                                        "<xNome>LOCAL</xNome></locEnt></dest>")));
    EXPECT_TRUE(dest.dest.CNPJCPF.isEmpty());
    EXPECT_TRUE(dest.dest.xNome.isEmpty());
    EXPECT_EQ(dest.dest.IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(dest.dest.locEnt.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(dest.dest.locEnt.xNome, QStringLiteral("LOCAL"));

    // The simplified CT-e's taker holds an inner toma and ends where infCarga starts.
    const QString simp =
        QStringLiteral("<ide><cCT>1</cCT><CFOP>1</CFOP><mod>57</mod><tpCTe>5</tpCTe></ide>"
                       "<toma><toma>3</toma><CNPJ>11222333000181</CNPJ></toma>%1<infCarga></infCarga>");
    TCTe s;
    // An empty argument leaves the end of toma touching the start of infCarga, and the inner code
    // 3 is read as tmDestinatario.
    Ler(s, Doc(simp.arg(QString())));
    EXPECT_EQ(s.toma.Toma, tmDestinatario);
    EXPECT_EQ(s.toma.CNPJCPF, QStringLiteral("11222333000181"));
    TCTe quebra;
    // The same text with one line break between the two groups: the taker's document stays empty
    // and the read raises nothing.
    Ler(quebra, Doc(simp.arg(QStringLiteral("\n"))));
    EXPECT_TRUE(quebra.toma.CNPJCPF.isEmpty());
}
