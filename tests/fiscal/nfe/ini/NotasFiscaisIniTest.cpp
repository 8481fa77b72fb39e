// The note and note-list operations on the INI and TXT forms.
#include "../xml/Esquema.h"
#include "../xml/NotaTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/xml/LayoutTXT.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

struct TComponenteIni {
    QTemporaryDir pasta;
    TVizeNFe comp;
    TComponenteIni() {
        TConfiguracoesNFe& c = comp.Configuracoes();
        c.Arquivos().SetPathSalvar(pasta.filePath(QStringLiteral("docs")));
        c.Arquivos().PathNFe = pasta.filePath(QStringLiteral("notas"));
        c.WebServices().Ambiente = taProducao;
    }
};

TEST(NotasFiscaisIni, CarregaGeraXmlComChaveEDevolveOIni) {
    TComponenteIni t;
    TNotasFiscais& lista = t.comp.NotasFiscais();
    EXPECT_TRUE(lista.GerarIni().isEmpty());
    TNFe origem;
    qelt::test::PreencherNota(origem);
    TNFeW w(origem);
    w.GerarXml();
    const QString ini = TNFeIniWriter(origem).GravarIni();
    ASSERT_TRUE(lista.LoadFromIni(ini));
    ASSERT_EQ(lista.Count(), 1);
    const NotaFiscal& n = lista[0];
    EXPECT_EQ(n.NFe().infNFe.ID, origem.infNFe.ID);
    EXPECT_TRUE(n.XMLOriginal().contains(QStringLiteral("Id=\"") + origem.infNFe.ID + u'"'));
    EXPECT_EQ(lista.GerarIni(), ini);

    // Read and written as XML (with a stand-in signature) it is a valid note.
    TNFe relida;
    TNFeIniReader(relida).LerIni(ini);
    qelt::test::AssinaturaFicticia(relida);
    TNFeW wr(relida);
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(qelt::test::Gerar(wr).toUtf8(), qelt::test::EsquemaNFe()));
}

TEST(NotasFiscaisIni, IniQueFalhaNaoDeixaNotaPelaMetade) {
    TComponenteIni t;
    TNotasFiscais& lista = t.comp.NotasFiscais();
    EXPECT_THROW(lista.LoadFromIni(QStringLiteral("[Identificacao]\nnatOp=X\nindMultaJuros=9\n")),
                 qelt::Exception);
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_THROW(lista.LoadFromIni(QString()), EVizeNFeException);
    EXPECT_EQ(lista.Count(), 0);
}

// The INI without the sections whose names start with `prefixo`.
QString SemSecoes(const QString& ini, const QString& prefixo) {
    QStringList linhas;
    bool fora = false;
    for (const QString& l : ini.split(u'\n')) {
        if (l.startsWith(u'[')) fora = l.startsWith(u'[' + prefixo);
        if (!fora) linhas << l;
    }
    return linhas.join(u'\n');
}

// A note's INI that lost its issuer, its totals or its items is refused naming the group,
// rather than read as a note with an empty issuer, a total of zero or no items.
TEST(NotasFiscaisIni, IniSemEmitenteTotaisOuItensERecusado) {
    TNFe origem;
    qelt::test::PreencherNota(origem);
    TNFeW w(origem);
    w.GerarXml();
    const QString ini = TNFeIniWriter(origem).GravarIni();
    const struct {
        const char* secao;
        const char* nome;
    } casos[] = {{"Emitente", "[Emitente]"}, {"Total]", "[Total]"}, {"Produto", "[Produto001]"}};
    for (const auto& c : casos) {
        const QString sem = SemSecoes(ini, QLatin1String(c.secao));
        ASSERT_NE(sem, ini) << c.secao;
        TComponenteIni t;
        try {
            t.comp.NotasFiscais().LoadFromIni(sem);
            ADD_FAILURE() << c.secao;
        } catch (const EVizeNFeException& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.nome))) << e.Message().toStdString();
        }
        EXPECT_EQ(t.comp.NotasFiscais().Count(), 0);
    }
}

// A section there without a key the layout requires is refused naming it, rather than read
// as 0 or empty. The keys: the 4.00 layout's required elements of ICMSTot, prod and emit
// with enderEmit, less those the format gives a default (CRT, indTot, no GTIN) or fills
// from another key (the taxable unit, quantity and price from the commercial ones); cProd
// opens the item, so without it the note has no items, refused as above.
TEST(NotasFiscaisIni, SecaoSemChaveObrigatoriaERecusada) {
    TNFe origem;
    qelt::test::PreencherNota(origem);
    TNFeW w(origem);
    w.GerarXml();
    const QString ini = TNFeIniWriter(origem).GravarIni();
    const struct {
        const char* secao;
        std::initializer_list<const char*> chaves;
    } casos[] = {
        {"Total",
         {"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete",
          "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vNF"}},
        {"Produto001", {"xProd", "NCM", "CFOP", "uCom", "qCom", "vUnCom", "vProd"}},
        {"Emitente", {"CNPJCPF", "xNome", "IE", "xLgr", "nro", "xBairro", "cMun", "xMun", "UF"}},
    };
    for (const auto& c : casos)
        for (const char* chave : c.chaves) {
            QStringList linhas;
            bool dentro = false;
            for (const QString& l : ini.split(QStringLiteral("\r\n"))) {
                if (l.startsWith(u'[')) dentro = l == QStringLiteral("[%1]").arg(QLatin1String(c.secao));
                if (!(dentro && l.startsWith(QLatin1String(chave) + u'='))) linhas << l;
            }
            const QString sem = linhas.join(QStringLiteral("\r\n"));
            ASSERT_NE(sem, ini) << c.secao << " " << chave;
            TComponenteIni t;
            try {
                t.comp.NotasFiscais().LoadFromIni(sem);
                ADD_FAILURE() << c.secao << " " << chave;
            } catch (const EVizeNFeException& e) {
                // the issuer's document is asked by its tag
                const QString nome = QString::fromLatin1(chave) == u"CNPJCPF" ? QStringLiteral("CNPJ")
                                                                              : QString::fromLatin1(chave);
                EXPECT_EQ(
                    e.Message(),
                    QStringLiteral("[%1] sem a chave obrigatória %2").arg(QLatin1String(c.secao), nome));
            }
        }
}

TEST(NotasFiscaisIni, ChaveInvalidaNaoGeraIni) {
    TNFe nota;
    qelt::test::PreencherNota(nota);
    try {
        TNFeIniWriter(nota).GravarIni();
        ADD_FAILURE();
    } catch (const EVizeNFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("NFe Inconsistente para gerar INI. Chave Inválida."));
    }
}

TEST(LayoutTXT, TextosDasQuatroVersoes) {
    const std::pair<const char*, int> versoes[] = {{"4.00", 130}, {"3.10", 118}, {"2.00", 105}, {"1.10", 87}};
    for (const auto& [versao, linhas] : versoes) {
        const QString t = ObterLayoutTXT(QString::fromLatin1(versao));
        EXPECT_EQ(t.count(QStringLiteral("\n\r")), linhas) << versao;
        EXPECT_EQ(t, t.toUpper());
    }
    EXPECT_TRUE(
        ObterLayoutTXT(QStringLiteral("4.00")).startsWith(QStringLiteral("<B>       NOTA FISCAL|1\n\r")));
    for (const char* v : {"3.00", "4.0", "4,00"})
        EXPECT_TRUE(ObterLayoutTXT(QString::fromLatin1(v)).isEmpty());
}

// Records checked against the layout's field order; empty fields are fields the note doesn't fill.
TEST(NotasFiscaisTXT, RegistrosDeCadaVersaoEArquivoDaLista) {
    TComponenteIni t;
    TNotasFiscais& lista = t.comp.NotasFiscais();
    EXPECT_FALSE(lista.GravarTXT());
    TNFe origem;
    qelt::test::PreencherNota(origem);
    origem.Det[0].Prod.comb.cProdANP = 210203001;
    origem.Det[0].Prod.comb.descANP = QStringLiteral("GLP");
    origem.Det[0].Prod.comb.UFcons = QStringLiteral("SP");
    TNFeW w(origem);
    w.GerarXml();
    ASSERT_TRUE(lista.LoadFromIni(TNFeIniWriter(origem).GravarIni()));
    NotaFiscal& n = lista[0];
    n.NFe().Det[0].Prod.comb.cProdANP = 210203001;
    n.NFe().Det[0].Prod.comb.descANP = QStringLiteral("GLP");
    n.NFe().Det[0].Prod.comb.UFcons = QStringLiteral("SP");
    const QString id = n.NFe().infNFe.ID;
    struct TCaso {
        const char* versao;
        const char* inicio;
        std::vector<const char*> linhas;
    };
    const TCaso casos[] = {
        {"4.00",
         "A|4.00|",
         {"C02|11222333000181", "E|CLIENTE <ATACADO> LTDA|9||||compras@cliente.com.br", "E02|11444777000161",
          "N|", "N02|0|00|3|21.00|18.0000|3.78||", "Q02|01|21.00|1.6500|0.35",
          "LA|210203001|GLP|0.0000|0.0000|0.0000|0.00|||SP", "YA01|0|01|50.00", "X|0"}},
        {"3.10",
         "A|3.10|",
         {"C02|11222333000181", "N", "N02|0|00|3|21.00|18.0000|3.78",
          "N04|0|20|3|33.3300|5.98|18.0000|1.08||", "LA|210203001||||SP"}},
        {"2.00",
         "NOTA FISCAL|1\r\nA|2.00|",
         {"B|35|12345678|VENDA DE MERCADORIA|0|55|1|123|2026-03-10|||1|3550308|1|1|1|1|1|0|Kolvemarte 1.0||",
          "N02|0|00|3|21.00|18.00|3.78", "Q02|01|21.00|1.65|0.35"}},
        {"1.10", "NOTA FISCAL|1\r\nA|1.10|", {"C02|11222333000181", "N02|0|00|3|21.00|18.00|3.78"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.versao);
        n.NFe().infNFe.Versao = QString::fromLatin1(c.versao).toDouble();
        const QString txt = n.GerarTXT();
        EXPECT_TRUE(txt.startsWith(QString::fromLatin1(c.inicio) + id)) << txt.toStdString();
        const QStringList linhas = txt.split(QStringLiteral("\r\n"));
        for (const char* l : c.linhas)
            EXPECT_TRUE(linhas.contains(QString::fromLatin1(l))) << l << "\n" << txt.toStdString();
    }
    n.NFe().infNFe.Versao = 4;
    EXPECT_TRUE(lista.GravarTXT());
    QFile f(t.pasta.filePath(QStringLiteral("docs/NFe.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine(), QByteArray("NOTA FISCAL|1\r\n"));
    EXPECT_TRUE(f.readLine().startsWith("A|4.00|"));
}

} // namespace
