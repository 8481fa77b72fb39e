// Public CT-e samples, read in place, give what xmllint reads from them.
#include "fiscal/cte/xml/CTeR.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// Gives only the path, because the same file is read by the test and also handed to xmllint.
QString Amostra(const char* nome) {
    return qelt::test::SharedFile(QStringLiteral("oracles/cte/files/") + QLatin1String(nome));
}

// The string value of an XPath over local names ("emit/CNPJ" looks anywhere for emit).
QString XPath(const QString& arquivo, const QString& caminho) {
    QString expr;
    const QStringList partes = caminho.split(u'/');
    for (int i = 0; i < partes.size(); ++i)
        expr += (i == 0 ? QStringLiteral("//") : QStringLiteral("/")) + QStringLiteral("*[local-name()='") +
                partes[i] + QStringLiteral("']");
    QProcess p;
    // The [1] takes the first match in document order, and string() gives an empty text when there
    // is none, so an absent field reads as empty and not as an error.
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--xpath"), QStringLiteral("string((%1)[1])").arg(expr), arquivo});
    // Also false when xmllint could not be started. The marker then shows up as the expected value
    // in the failed text comparisons, instead of an empty text that could match an empty field.
    if (!p.waitForFinished(60000)) return QStringLiteral("<xmllint não terminou>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Pairs the place of a field in the file with the way to get it from the TCTe that was read, so
// one comparison routine serves every field.
struct TCampoLido {
    const char* caminho;
    std::function<QString(const TCTe&)> valor;
};

// QString::number writes a point whatever the locale, as the XML does.
QString Num(double v) {
    return QString::number(v, 'f', 2);
}

} // namespace

// Every sample is read twice, by TCTeR and by xmllint, and the values must agree. What xmllint
// finds is the expected side, so apart from the tax situation the table holds paths and getters,
// not copies of sample values.
TEST(CTeRAmostras, ChavePartesValoresImpostosModalEProtocoloComoOXmllint) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files"));
    // Fields every sample carries, compared as xmllint gives them.
    const TCampoLido comuns[] = {
        {"emit/CNPJ", [](const TCTe& c) { return c.Emit.CNPJ; }},
        {"emit/xNome", [](const TCTe& c) { return c.Emit.xNome; }},
        {"emit/enderEmit/xMun", [](const TCTe& c) { return c.Emit.enderEmit.xMun; }},
        {"ide/nCT", [](const TCTe& c) { return QString::number(c.ide.nCT); }},
        {"ide/modal", [](const TCTe& c) { return TpModalToStr(c.ide.modal); }},
        {"ide/UFIni", [](const TCTe& c) { return c.ide.UFIni; }},
        {"ide/UFFim", [](const TCTe& c) { return c.ide.UFFim; }},
        {"vPrest/vTPrest", [](const TCTe& c) { return Num(c.vPrest.vTPrest); }},
        {"vPrest/vRec", [](const TCTe& c) { return Num(c.vPrest.vRec); }},
        {"protCTe/infProt/nProt", [](const TCTe& c) { return c.procCTe.nProt; }},
        {"protCTe/infProt/cStat",
         [](const TCTe& c) { return c.procCTe.cStat ? QString::number(c.procCTe.cStat) : QString(); }},
        {"protCTe/infProt/chCTe", [](const TCTe& c) { return c.procCTe.chCTe; }},
    };
    // The object keeps CNPJ and CPF in one field, while the file has one element or the other. The
    // path names the CNPJ, and the comparison tries the CPF when that is not found.
    const TCampoLido rem{"rem/CNPJ", [](const TCTe& c) { return c.rem.CNPJCPF; }};
    const TCampoLido dest{"dest/CNPJ", [](const TCTe& c) { return c.dest.CNPJCPF; }};
    const TCampoLido icms00{"ICMS00/vICMS", [](const TCTe& c) { return Num(c.imp.ICMS.ICMS00.vICMS); }};
    const TCampoLido icms60{"ICMS60/vICMSSTRet",
                            [](const TCTe& c) { return Num(c.imp.ICMS.ICMS60.vICMSSTRet); }};
    const TCampoLido icmssn{"ICMSSN/indSN",
                            [](const TCTe& c) { return QString::number(c.imp.ICMS.ICMSSN.indSN); }};
    const TCampoLido tomaOS{"toma/CNPJ", [](const TCTe& c) { return c.toma.CNPJCPF; }};
    // Each row adds what the common list cannot ask of all samples: the parties present, the tax
    // group in use and the fields of its transport mode. The tax situation is given by hand, as it
    // is derived from which ICMS group the file has.
    const struct {
        const char* arquivo;
        TpcnCSTIcms situacao;
        std::vector<TCampoLido> campos;
    } casos[] = {
        {"brazilfiscalreport/dacte_aereo_test.xml",
         cst00,
         {rem,
          dest,
          icms00,
          {"aereo/xLAgEmi", [](const TCTe& c) { return c.infCTeNorm.aereo.xLAgEmi; }},
          {"aereo/tarifa/CL", [](const TCTe& c) { return c.infCTeNorm.aereo.tarifa.CL; }}}},
        {"brazilfiscalreport/dacte_aquaviario_test.xml",
         cst00,
         {rem,
          dest,
          icms00,
          {"aquav/xNavio", [](const TCTe& c) { return c.infCTeNorm.aquav.xNavio; }},
          {"aquav/vAFRMM", [](const TCTe& c) { return Num(c.infCTeNorm.aquav.vAFRMM); }}}},
        {"brazilfiscalreport/dacte_ferroviario_test.xml",
         cst00,
         {rem,
          dest,
          icms00,
          {"ferrov/fluxo", [](const TCTe& c) { return c.infCTeNorm.ferrov.fluxo; }},
          {"ferrov/trafMut/chCTeFerroOrigem",
           [](const TCTe& c) { return c.infCTeNorm.ferrov.trafMut.chCTeFerroOrigem; }}}},
        {"brazilfiscalreport/dacte_dutoviario_test.xml",
         cst00,
         {rem, dest, icms00, {"duto/vTar", [](const TCTe& c) { return Num(c.infCTeNorm.duto.vTar); }}}},
        {"brazilfiscalreport/dacte_multimodal_test.xml",
         cst00,
         {rem,
          dest,
          icms00,
          {"multimodal/COTM", [](const TCTe& c) { return c.infCTeNorm.multimodal.COTM; }}}},
        {"brazilfiscalreport/dacte_tomador_outros.xml",
         cst00,
         {rem,
          dest,
          icms00,
          {"toma4/CNPJ", [](const TCTe& c) { return c.ide.toma4.CNPJCPF; }},
          {"rodo/RNTRC", [](const TCTe& c) { return c.infCTeNorm.rodo.RNTRC; }}}},
        {"brazilfiscalreport/dacte_icms_st.xml",
         cst60,
         {rem, dest, icms60, {"rodo/RNTRC", [](const TCTe& c) { return c.infCTeNorm.rodo.RNTRC; }}}},
        {"nfelib/43120178408960000182570010000000041000000047-cte.xml",
         cst00,
         {rem, icms00, {"rodo/RNTRC", [](const TCTe& c) { return c.infCTeNorm.rodo.RNTRC; }}}},
        {"nfelib/51160624686092000173570010000000031000000020-cte.XML",
         cstICMSSN,
         {rem,
          icmssn,
          {"infOutros/nDoc",
           [](const TCTe& c) {
               // With an empty list the getter returns an empty text, so a reader that missed the
               // group fails the comparison instead of indexing past the end. Item 0 is the right
               // one to compare, since xmllint also takes the first match.
               return c.infCTeNorm.infDoc.infOutros.Count() ? c.infCTeNorm.infDoc.infOutros[0].nDoc
                                                            : QString();
           }}}},
        {"nfelib/35190602427026001207570040000522031000522035-cte-multimodal.xml",
         cst00,
         {rem,
          {"multimodal/COTM", [](const TCTe& c) { return c.infCTeNorm.multimodal.COTM; }},
          {"infNFe/chave",
           [](const TCTe& c) {
               return c.infCTeNorm.infDoc.infNFe.Count() ? c.infCTeNorm.infDoc.infNFe[0].chave : QString();
           }}}},
        {"nfelib/35170799999999999999670000000000261309301440-cte-of.xml",
         cst00,
         {tomaOS,
          {"rodoOS/TAF", [](const TCTe& c) { return c.infCTeNorm.rodoOS.TAF; }},
          {"rodoOS/veic/placa", [](const TCTe& c) { return c.infCTeNorm.rodoOS.veic.placa; }}}},
        {"sped-da/cteos/cte_hom_com_prot.xml",
         cstICMSSN,
         {tomaOS, icmssn, {"rodoOS/TAF", [](const TCTe& c) { return c.infCTeNorm.rodoOS.TAF; }}}},
        {"sped-da/cte/cte_hom_prot_canc.xml",
         cstICMSSN,
         {rem, dest, icmssn, {"rodo/RNTRC", [](const TCTe& c) { return c.infCTeNorm.rodo.RNTRC; }}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString arquivo = Amostra(caso.arquivo);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TCTe cte;
        // The reader fills the object it is given, so cte is what the comparisons below look at
        // after LerXml.
        TCTeR r(cte);
        QString texto = QString::fromUtf8(f.readAll());
        // one published sample carries a minuta number its schema refuses (nine digits): the
        // reader refuses it too, and reads the rest once it is a number
        if (texto.contains(QLatin1String("<nMinu>TEST123</nMinu>"))) {
            // The refused reading gets its own object and reader, so whatever it filled before
            // throwing cannot mix with the values compared later.
            TCTe recusado;
            TCTeR rr(recusado);
            rr.Leitor.Arquivo = texto;
            EXPECT_THROW(rr.LerXml(), qelt::Exception);
            // Only the text in memory changes; xmllint still reads the file with TEST123. That
            // does no harm, since no row compares nMinu.
            texto.replace(QLatin1String("<nMinu>TEST123</nMinu>"), QLatin1String("<nMinu>000000123</nMinu>"));
        }
        r.Leitor.Arquivo = texto;
        ASSERT_TRUE(r.LerXml());
        QProcess p;
        // The key is an attribute of infCte, and the XPath helper builds steps for elements only,
        // so this query is written out here.
        p.start(QStringLiteral("xmllint"),
                {QStringLiteral("--xpath"), QStringLiteral("string((//*[local-name()='infCte'])[1]/@Id)"),
                 arquivo});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(cte.infCTe.Id, QString::fromUtf8(p.readAllStandardOutput()).trimmed());
        EXPECT_EQ(cte.imp.ICMS.SituTrib, caso.situacao);
        auto comparar = [&](const TCampoLido& campo) {
            // An empty result for a path ending in /CNPJ is asked again with /CPF: for a sender
            // who is a person, rem/CNPJ is empty and rem/CPF gives the expected value.
            QString esperado = XPath(arquivo, QLatin1String(campo.caminho));
            const QString obtido = campo.valor(cte);
            if (QLatin1String(campo.caminho).endsWith(QLatin1String("/CNPJ")) && esperado.isEmpty())
                esperado = XPath(arquivo, QString::fromLatin1(campo.caminho)
                                              .replace(QLatin1String("/CNPJ"), QLatin1String("/CPF")));
            // Amounts (vTPrest, vICMS, ...) compare as numbers of two places.
            const QString folha = QString::fromLatin1(campo.caminho).section(u'/', -1);
            // An amount is recognised by its name, a v followed by a capital: vTPrest and vICMS
            // are, while xNome is not. The size check comes first so that folha[1] exists. With
            // both sides at two places, 221.19 and 221.1900 are equal.
            const bool numero = folha.size() > 1 && folha[0] == u'v' && folha[1].isUpper();
            EXPECT_EQ(obtido, numero ? Num(esperado.toDouble()) : esperado) << campo.caminho;
        };
        for (const TCampoLido& campo : comuns)
            comparar(campo);
        for (const TCampoLido& campo : caso.campos)
            comparar(campo);
    }
}

// An authorised CT-e that lost its vPrest is refused naming the group, rather than listed at
// zero (221,19 in the file).
TEST(CTeRAmostras, CTeSemVPrestERecusado) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files"));
    QFile f(Amostra("brazilfiscalreport/dacte_tomador_outros.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    const qsizetype inicio = texto.indexOf(QLatin1String("<vPrest>"));
    const qsizetype fim = texto.indexOf(QLatin1String("</vPrest>"));
    // indexOf gives -1 when a tag is missing, so this stops the test before a wrong range is cut.
    ASSERT_TRUE(inicio > 0 && fim > inicio);
    // The 9 is the length of "</vPrest>", so the closing tag goes with the group and the rest
    // stays well formed.
    texto.remove(inicio, fim + 9 - inicio);
    TCTe cte;
    TCTeR r(cte);
    r.Leitor.Arquivo = texto;
    try {
        r.LerXml();
        // Reached only when the reading did not throw; it prints the total that would have been
        // accepted, zero if the missing group went unnoticed.
        ADD_FAILURE() << "read with vTPrest " << cte.vPrest.vTPrest;
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("<vPrest>"))) << e.Message().toStdString();
    }
}

// The group there without a field it requires (vTPrest, vRec; a Comp's xNome and vComp) is
// refused naming the field.
TEST(CTeRAmostras, VPrestSemCampoObrigatorioERecusado) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files"));
    QFile f(Amostra("brazilfiscalreport/dacte_tomador_outros.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString base = QString::fromUtf8(f.readAll());
    // The first two rows remove fields of vPrest itself, the last two remove fields of a Comp
    // inside it, whose error has to name Comp and not the outer group.
    const struct {
        const char* grupo;
        const char* tag;
    } casos[] = {{"vPrest", "vTPrest"}, {"vPrest", "vRec"}, {"Comp", "xNome"}, {"Comp", "vComp"}};
    for (const auto& c : casos) {
        // Every row starts again from the full text, so exactly one field is missing at a time.
        QString texto = base;
        const qsizetype grupo = texto.indexOf(QStringLiteral("<%1>").arg(QLatin1String(c.grupo)));
        const QRegularExpression re(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(c.tag)));
        // The search starts at the group's opening tag because a name such as xNome also occurs in
        // other groups, the issuer for one. From <Comp> onwards the first match is the component's
        // own name.
        const auto m = re.match(texto, grupo);
        // Covers both a group that is absent, where indexOf gave -1, and a field that was not
        // found after it.
        ASSERT_TRUE(grupo > 0 && m.hasMatch()) << c.tag;
        texto.remove(m.capturedStart(), m.capturedLength());
        TCTe cte;
        TCTeR r(cte);
        r.Leitor.Arquivo = texto;
        try {
            r.LerXml();
            ADD_FAILURE() << c.tag << " read as " << cte.vPrest.vTPrest;
        } catch (const qelt::Exception& e) {
            // The exact text is compared, so both the group and the field have to be the ones
            // removed in this row.
            EXPECT_EQ(e.Message(), QStringLiteral("Grupo <%1> sem o campo obrigatório <%2> no CT-e")
                                       .arg(QLatin1String(c.grupo), QLatin1String(c.tag)));
        }
    }
}

// A list past the layout's most occurrences (autXML: 10) is refused at its first item too many.
TEST(CTeRAmostras, ListaAlemDoMaximoDoLeiaute) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files"));
    QFile f(Amostra("brazilfiscalreport/dacte_tomador_outros.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString base = QString::fromUtf8(f.readAll());
    const qsizetype antes = base.indexOf(QLatin1String("<vPrest>"));
    ASSERT_GT(antes, 0);
    // Reads the sample with n autXML groups placed right before vPrest and gives the number kept.
    // It catches nothing, so a refusal reaches the caller.
    const auto comAutorizados = [&](int n) {
        QString lista;
        // Starting at 10 keeps the suffix at two digits for up to 11 entries: 12 fixed digits plus
        // 10 to 20 always make the 14 of a CNPJ, each one different.
        for (int i = 0; i < n; ++i)
            lista += QStringLiteral("<autXML><CNPJ>112223330001%1</CNPJ></autXML>").arg(10 + i);
        TCTe cte;
        TCTeR r(cte);
        // The insertion works on a copy, so base stays untouched for the next count.
        r.Leitor.Arquivo = QString(base).insert(antes, lista);
        r.LerXml();
        return cte.autXML.Count();
    };
    // The limit itself is still accepted. Getting exactly 10 also shows that the sample brings no
    // autXML of its own, which would shift the count in the next step.
    EXPECT_EQ(comAutorizados(10), 10);
    try {
        // One more than the limit has to throw; the failure line after it runs only if the reader
        // let the eleventh in.
        comAutorizados(11);
        ADD_FAILURE() << "11 read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Grupo <autXML> com mais de 10 ocorrências no CT-e (o máximo do leiaute)"));
    }
}
