// The TXT layout of each version, byte for byte as the TXT writer has always taken it.
#include "fiscal/nfe/xml/LayoutTXT.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "support/Golden.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal::nfe;

TEST(LayoutTXT, CadaVersaoComoSempreFoi) {
    for (const char* versao : {"1.10", "2.00", "3.10", "4.00"}) {
        SCOPED_TRACE(versao);
        EXPECT_GOLDEN(ObterLayoutTXT(QString::fromLatin1(versao)).toUtf8(),
                      QStringLiteral("fiscal/nfe/xml/golden/layout-txt-%1.txt").arg(QLatin1String(versao)));
    }
}

QString Linha(const QString& layout, QStringView inicio) {
    for (const QString& l : layout.split(QStringLiteral("\n\r")))
        if (l.startsWith(inicio)) return l;
    return {};
}

// A record that names its group carries the group's rows of that version: a row added to one of
// these tables is in the record, and in no version its row does not belong to.
TEST(LayoutTXT, RegistroDoGrupoSaoAsLinhasDaTabelaNaVersao) {
    const struct {
        const char* inicio;
        std::function<QString(double)> campos;
    } casos[] = {
        {"<D01>     D", [](double v) { return CamposTXT(CamposAvulsa(), v); }},
        {"<C01>     C", [](double v) { return CamposTXT(CamposEmit(), v, u"CNPJ"); }},
        {"<W23>     W23", [](double v) { return CamposTXT(CamposRetTrib(), v); }},
        {"<U01>     U", [](double v) { return CamposTXT(CamposISSQN(), v); }},
        {"<X26>     X26", [](double v) { return CamposTXT(CamposVol(), v); }},
    };
    for (const auto& [versao, numero] :
         {std::pair{"1.10", 1.10}, {"2.00", 2.00}, {"3.10", 3.10}, {"4.00", 4.00}}) {
        const QString layout = ObterLayoutTXT(QString::fromLatin1(versao));
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(versao) + " " + c.inicio);
            const QString inicio = QString::fromLatin1(c.inicio);
            EXPECT_EQ(Linha(layout, inicio + u'|'), inicio + c.campos(numero).toUpper());
        }
    }
    // the item's codes and the issuer's regime are rows of some versions only
    EXPECT_TRUE(Linha(ObterLayoutTXT(QStringLiteral("4.00")), u"<I01>").endsWith(u"|CBENEF¨"));
    EXPECT_FALSE(Linha(ObterLayoutTXT(QStringLiteral("1.10")), u"<C01>     C|").contains(u"CRT"));
}

template <class G> void Tags(QSet<QString>& tags, const TTabelaNFe<G>& tabela) {
    for (const auto& c : tabela)
        tags.insert(c.Tag().toUpper());
}

// A field a record states is a row of the groups' tables, case aside, so a tag renamed in a
// table cannot leave the TXT behind. The fields the tables do not carry are the layout's own.
TEST(LayoutTXT, CadaCampoEUmaLinhaDeUmaTabela) {
    QSet<QString> tags{QStringLiteral("1"),       QStringLiteral("^ID^"),    QString(),
                       QStringLiteral("CPF"),     QStringLiteral("NITEM"),   QStringLiteral("GENERO"),
                       QStringLiteral("RENAVAM"), QStringLiteral("PPMIXGN"), QStringLiteral("IMPOSTODEVOL"),
                       QStringLiteral("IPI"),     QStringLiteral("CARD")};
    Tags(tags, CamposIde());
    Tags(tags, CamposNFref());
    Tags(tags, CamposRefNF());
    Tags(tags, CamposRefNFP());
    Tags(tags, CamposRefECF());
    Tags(tags, CamposEmit());
    Tags(tags, CamposEnderEmit());
    Tags(tags, CamposAvulsa());
    Tags(tags, CamposDest());
    Tags(tags, CamposRetirada());
    Tags(tags, CamposDet());
    Tags(tags, CamposImpostoDet());
    Tags(tags, CamposProd());
    Tags(tags, CamposNVE());
    Tags(tags, CamposDI());
    Tags(tags, CamposAdi());
    Tags(tags, CamposDetExport());
    Tags(tags, CamposExportInd());
    Tags(tags, CamposRastro());
    Tags(tags, CamposVeicProd());
    Tags(tags, CamposMed());
    Tags(tags, CamposArma());
    Tags(tags, CamposComb());
    Tags(tags, CamposCIDE());
    Tags(tags, CamposEncerrante());
    Tags(tags, CamposICMSComb());
    Tags(tags, CamposICMSInter());
    Tags(tags, CamposICMSCons());
    Tags(tags, CamposICMS());
    Tags(tags, CamposICMSUFDest());
    Tags(tags, CamposIPI());
    Tags(tags, CamposII());
    Tags(tags, CamposPIS());
    Tags(tags, CamposCOFINS());
    Tags(tags, CamposISSQN());
    Tags(tags, CamposImpostoDevol());
    Tags(tags, CamposICMSTot());
    Tags(tags, CamposISSQNtot());
    Tags(tags, CamposRetTrib());
    Tags(tags, CamposTransp());
    Tags(tags, CamposTransporta());
    Tags(tags, CamposRetTransp());
    Tags(tags, CamposReboque());
    Tags(tags, CamposVol());
    Tags(tags, CamposLacres());
    Tags(tags, CamposFat());
    Tags(tags, CamposDup());
    Tags(tags, CamposDetPag());
    Tags(tags, CamposPag());
    Tags(tags, CamposInfAdic());
    Tags(tags, CamposObsCont());
    Tags(tags, CamposProcRef());
    Tags(tags, CamposExporta());
    Tags(tags, CamposCompra());
    Tags(tags, CamposCana());
    Tags(tags, CamposForDia());
    Tags(tags, CamposDeduc());
    Tags(tags, CamposInfRespTec());
    for (const char* versao : {"1.10", "2.00", "3.10", "4.00"}) {
        const QString v = QString::fromLatin1(versao);
        for (const QString& linha : ObterLayoutTXT(v).split(QStringLiteral("\n\r"), Qt::SkipEmptyParts)) {
            QStringList campos = linha.mid(10).split(u'|');
            const QString registro = campos.takeFirst();
            for (QString campo : campos) {
                campo.remove(u'¨');
                if (campo != v)
                    EXPECT_TRUE(tags.contains(campo))
                        << versao << " " << registro.toStdString() << ": " << campo.toStdString();
            }
        }
    }
}

} // namespace
