// The reader's numbers are strict, as the note's: a text that is not a number of its field
// stops the read naming the tag; a zero offset ("Z", "+00:00") is kept and written back.
#include "DocumentosCTe.h"

#include "fiscal/cte/xml/CTeR.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

QString EscreverEstrito(TCTe& cte) {
    TCTeW w(cte);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

QString TrocarEstrito(QString xml, const QString& tag, const QString& valor) {
    const QRegularExpression re(QStringLiteral("<%1>[^<]*</%1>").arg(tag));
    EXPECT_TRUE(xml.contains(re)) << tag.toStdString();
    return xml.replace(re, QStringLiteral("<%1>%2</%1>").arg(tag, valor));
}

// The reader's refusal, or "<sem erro>".
QString RecusaEstrita(const QString& xml) {
    TCTe cte;
    TCTeR r(cte);
    r.Leitor.Arquivo = xml;
    try {
        r.LerXml();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

} // namespace

TEST(CTeRNumeros, TextosQueNaoSaoNumerosDoCampoNomeiamATag) {
    FusoDosEstados();
    TCTe original;
    CTeCompleto(original, mdRodoviario);
    const QString base = EscreverEstrito(original);
    const struct {
        const char* tag;
        const char* valor;
    } casos[] = {
        {"vTPrest", "12O.50"},   {"vTPrest", "1.2.3"},
        {"vTPrest", "12a3"},     {"vTPrest", "12345678901234567"},
        {"vTPrest", "1e20"},     {"vTPrest", "inf"},
        {"vTPrest", "-5.00"},    {"vTPrest", "1,50"},
        {"nCT", "12a3"},         {"nCT", "4294967297"},
        {"cMunEnv", "35 50308"},
    };
    for (const auto& c : casos) {
        const QString tag = QLatin1String(c.tag), valor = QLatin1String(c.valor);
        EXPECT_EQ(RecusaEstrita(TrocarEstrito(base, tag, valor)),
                  QStringLiteral("CT-e: tag <%1> com valor numérico inválido: \"%2\"").arg(tag, valor));
    }
    // what real documents hold still reads, exactly
    TCTe lido;
    TCTeR r(lido);
    r.Leitor.Arquivo =
        TrocarEstrito(TrocarEstrito(base, QStringLiteral("vTPrest"), QStringLiteral("9999999999999.99")),
                      QStringLiteral("nCT"), QStringLiteral("000000042"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(lido.vPrest.vTPrest.ValorEscalado(), 99999999999999900);
    EXPECT_EQ(lido.ide.nCT, 42);
}

TEST(CTeRFusos, FusoZeroLidoVoltaComoEstava) {
    FusoDosEstados();
    TCTe original;
    CTeCompleto(original, mdRodoviario);
    const QString base = EscreverEstrito(original);
    for (const char* fuso : {"Z", "+00:00", "-02:00"}) {
        SCOPED_TRACE(fuso);
        const QString dhEmi = QStringLiteral("2025-03-14T13:30:00") + QLatin1String(fuso);
        TCTe lido;
        TCTeR r(lido);
        r.Leitor.Arquivo = TrocarEstrito(base, QStringLiteral("dhEmi"), dhEmi);
        ASSERT_TRUE(r.LerXml());
        // the instant is the one written, not the state's wall clock
        const int horaUtc = QLatin1String(fuso) == QLatin1String("-02:00") ? 15 : 13;
        EXPECT_EQ(lido.ide.dhEmi.toUTC(), QDateTime(QDate(2025, 3, 14), QTime(horaUtc, 30), Qt::UTC));
        EXPECT_TRUE(EscreverEstrito(lido).contains(QStringLiteral("<dhEmi>%1</dhEmi>").arg(dhEmi)));
    }
    // a time made here, without an offset of its own, still takes the state's
    TCTe novo;
    CTeCompleto(novo, mdRodoviario);
    novo.ide.dhEmi = QDateTime(QDate(2025, 3, 14), QTime(10, 30));
    EXPECT_TRUE(EscreverEstrito(novo).contains(QStringLiteral("<dhEmi>2025-03-14T10:30:00-03:00</dhEmi>")));
}
