/*
 * Stores a company, recipients and products on top of the base fixture's rows, writes notes to
 * NFE_MASTER and NFE_DETALHE, and turns one into signed, checked XML. A test calls Nota, then Item
 * for its lines, then Totais, and last MontaEAssina, since each step works on rows the earlier
 * ones stored. The component comp and the options op are shared by the whole test: a build fills
 * comp, Doc reads the note from it, and op carries the emission clock. The free functions
 * recompute the key's check digit, verify the signature and pick element text out of the XML.
 */
#pragma once
// Stored notes for the builder and the transmission: company 1 in PA with its documents and
// address, recipients 10 (SP, a contributor) and 9 (PA, not one), carriers 3 (the default)
// and 4, and a component that signs with the test certificate.
#include "NFeFixture.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/XmlLint.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ServicoMontaNFe.h"
#include "support/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>

namespace fn = qelt::fiscal::nfe;

namespace montagem_teste {

using namespace qelt;

// Mod-11 over the 43 digits, weights 2 to 9 from the right.
inline int digitoChave(const QString& chave43) {
    int soma = 0, peso = 2;
    for (int i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // A remainder of 0 or 1 gives 11 or 10, neither of them a single digit, so both become 0; a
    // remainder of 5 gives 6.
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

inline ::testing::AssertionResult assinaturaValida(const QString& xml) {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("nota.xml"));
    QFile f(arq);
    f.open(QIODevice::WriteOnly);
    f.write(xml.toUtf8());
    // Closing flushes the text to disk before the other process reads it.
    f.close();
    QProcess p;
    // The Id of infNFe is declared an ID attribute because no DTD says so, and without that the
    // signature's reference would not resolve. With --insecure the certificate chain goes
    // unchecked, so a test certificate passes while digest and signature still count.
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--insecure"),
                                        QStringLiteral("--id-attr:Id"), QStringLiteral("infNFe"), arq});
    p.waitForFinished(20000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData();
}

// The text of the first element of that name.
inline QString tag(const QString& xml, const QString& nome) {
    // Matches an element without attributes or children. An empty pair gives an empty string,
    // which a test can tell from the "(ausente)" of a missing element.
    const auto m = QRegularExpression("<" + nome + ">([^<]*)</" + nome + ">").match(xml);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("(ausente)");
}

class MontaNFeFixture : public NFeFixture {
protected:
    void SetUp() override {
        // The base rows must exist first: the updates below would otherwise match nothing and
        // raise no error.
        NFeFixture::SetUp();
        Exec("UPDATE EMPRESA SET CNPJ = '11.222.333/0001-81', IE = '15.123.456-7', RAZAO = 'LOJA LTDA', "
             "FONE = '(91) 3222-1111', CEP = '66010-000', ENDERECO = 'AV PRESIDENTE VARGAS', NUMERO = '100', "
             "BAIRRO = 'CAMPINA', ID_CIDADE = 1501402, CIDADE = 'BELEM', ID_UF = 15, CRT = 3, CNAE = "
             "'4711302', INFORMAR_GTIN = 'N', ALIQUOTA_SIMPLES = 0, RESPONSAVEL_TECNICO = 'N' WHERE CODIGO = "
             "1");
        Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 0, AMBIENTE = 1, UF = 'PA' WHERE EMPRESA = 1");
        Exec("UPDATE PESSOA SET CEP = '01310-100', CODMUN = 3550308, MUNICIPIO = 'SAO PAULO', ISENTO = '0', "
             "IE = '110.042.490.114', FONE1 = '(11) 3333-4444' WHERE CODIGO = 10");
        Exec("UPDATE PESSOA SET CEP = '66000-000', CODMUN = 1501402, MUNICIPIO = 'BELEM', ISENTO = '2', "
             "IE = '123' WHERE CODIGO = 9");
        Exec("UPDATE PRODUTO SET NCM = '09012100', ORIGEM = 0, FCP = 2, MVA = 40, CEST = '0300100' WHERE "
             "CODIGO IN (1, 2)");
        Exec(
            "INSERT INTO TRANSPORTADORA (CODIGO, NOME, CNPJ, PESSOA, IE, ENDERECO, CIDADE, UF, ATIVO) VALUES "
            "(4, 'FRETES', '98765432000198', 'JURÍDICA', '151112223', 'RUA C', 'BELEM', 'PA', 'S')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5202, 'DEVOLUCAO DE COMPRA PARA "
             "COMERCIALIZACAO', 'S')");
        fiscal::teste::ConfigurarOpenSSL(comp.SSL());
        comp.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
        // the shop's clock (PA, -03:00), whatever the machine's zone
        op.Agora = QDateTime(QDate(2026, 5, 10), QTime(10, 16, 0), QTimeZone(-3 * 3600));
    }

    // A stored note of recipient 10 with the given columns; its totals come from its items
    // through the note service, as the forms store them.
    int Nota(const QVariantMap& colunas = {}) {
        // In an empty table the first note gets code 1, and so number 501.
        const int cod = Sql("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM NFE_MASTER").toInt();
        QVariantMap v{{"CODIGO", cod},
                      {"FKEMPRESA", 1},
                      {"SERIE", "1"},
                      {"NUMERO", 500 + cod},
                      {"CNF", "12345678"},
                      {"SITUACAO", "1"},
                      {"FINALIDADE", "0"},
                      {"MOVIMENTO", "S"},
                      {"CFOP", 5102},
                      {"ID_CLIENTE", 10},
                      {"DATA_EMISSAO", QDate(2026, 5, 10)},
                      {"DATA_SAIDA", QDate(2026, 5, 10)},
                      {"CONSUMIDOR_FINAL", "N"},
                      {"TIPO_FRETE", "5"},
                      {"ID_TRANSPORTADOR", 3},
                      {"QVOL", 1},
                      {"ESPECIE", "CAIXA"},
                      {"MARCA", "MARCA"},
                      {"PESOL", 1.5},
                      {"PESOB", 2},
                      {"INDPAG", 0},
                      {"TPPAG", 0},
                      {"TPINTEGRA", 0},
                      {"TPBANDEIRA", 0},
                      {"OBSCONTRIBUINTE", "OBS"},
                      {"OBSFISCO", "FISCO"}};
        // Given columns replace the defaults by exact key, so a CNF of 48213906 displaces
        // 12345678; a column not listed above joins the insert.
        for (auto it = colunas.begin(); it != colunas.end(); ++it)
            v[it.key()] = it.value();
        insere("NFE_MASTER", v);
        return cod;
    }
    void Item(int nota, const QVariantMap& colunas = {}) {
        const int cod = Sql("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM NFE_DETALHE").toInt();
        // Items are numbered from 1 within their note, while CODIGO runs over the whole table.
        const int n = Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE FKNFE = :N", {{"N", nota}}).toInt();
        // The tax figures fit one unit at 10.00 (18% of 10 is 1.80) and do not follow QTD or
        // PRECO; a test that changes those gives its own base and tax where they matter.
        QVariantMap v{{"CODIGO", cod},
                      {"FKNFE", nota},
                      {"ITEM", n + 1},
                      {"ID_PRODUTO", 1},
                      {"DESCRICAO", "CAFE"},
                      {"NCM", "09012100"},
                      {"CFOP", "5102"},
                      {"UNIDADE", "UN"},
                      {"QTD", 1},
                      {"PRECO", 10},
                      {"CST", "000"},
                      {"CSOSN", "102"},
                      {"ALIQ_ICMS", 18},
                      {"BASE_ICMS", 10},
                      {"VALOR_ICMS", 1.8},
                      {"CST_PIS", "01"},
                      {"CST_COFINS", "01"},
                      {"CST_IPI", "99"},
                      {"COD_BARRA", "SEM GTIN"}};
        for (auto it = colunas.begin(); it != colunas.end(); ++it)
            v[it.key()] = it.value();
        // Worked out after the merge, so it uses the caller's quantity and price: 3 × 4.333 =
        // 12.999 is stored as 13.00. Discount, freight and other costs stay out of it, and a given
        // TOTAL is kept.
        if (!colunas.contains("TOTAL"))
            v["TOTAL"] = std::round(v["QTD"].toDouble() * v["PRECO"].toDouble() * 100) / 100;
        insere("NFE_DETALHE", v);
    }
    void Totais(int cod, const QVariantMap& depois = {}) {
        nfe::TServicoNFe s(sessao);
        auto nota = s.AbreNota(cod);
        s.AtualizaTotais(nota);
        // Written after the service has done its sums, so these values have the last word over the
        // computed ones.
        if (!depois.isEmpty()) {
            QStringList sets;
            for (auto it = depois.begin(); it != depois.end(); ++it)
                sets << it.key() + " = :" + it.key();
            QVariantMap p = depois;
            // The trailing underscore keeps the WHERE value apart from a CODIGO column in depois.
            p["CODIGO_"] = cod;
            Exec("UPDATE NFE_MASTER SET " + sets.join(", ") + " WHERE CODIGO = :CODIGO_", p);
        }
    }

    // Builds, signs and checks what every note must hold; returns the signed XML.
    QString MontaEAssina(int cod, nfe::TFormaNFe forma = nfe::TFormaNFe::Principal) {
        // Set on each call, so the older form does not carry over to the next build; whatever a
        // test put in this option is overwritten.
        op.FormaAntiga = forma == nfe::TFormaNFe::Antiga;
        nfe::TServicoMontaNFe m(sessao);
        const QString chave = m.MontaNFe(comp, cod, op);
        // A test may build twice on the same comp. The second note has to take the place of the
        // first, or Items(0), here and in Doc, would read the wrong one.
        EXPECT_EQ(comp.NotasFiscais().Count(), 1);
        comp.NotasFiscais().Assinar();
        const QString xml = comp.NotasFiscais().Items(0).XMLAssinado();
        EXPECT_TRUE(
            test::BemFormadoXmllint(xml.toUtf8(), test::InstalledSchema("PL_010b_V1.30/nfe_v4.00.xsd")));
        EXPECT_TRUE(assinaturaValida(xml));
        EXPECT_EQ(chave.size(), 44);
        EXPECT_EQ(chave.right(1).toInt(), digitoChave(chave.left(43))) << chave.toStdString();
        EXPECT_EQ(chave.mid(34, 1), tag(xml, "tpEmis"));
        // These 14 digits are the CNPJ SetUp gave company 1, without punctuation; a test that
        // changes it fails here.
        EXPECT_EQ(chave.mid(6, 14), "11222333000181");
        EXPECT_TRUE(xml.contains("Id=\"NFe" + chave + "\""));
        return xml;
    }
    // Refers to the note inside comp, so a build must come first.
    fn::TNFe& Doc() { return comp.NotasFiscais().Items(0).NFe(); }

    fn::TVizeNFe comp;
    nfe::TOpcoesMontagem op;

private:
    // Names and placeholders come from one pass over the map, so they pair up: CODIGO and FKNFE
    // give (CODIGO, FKNFE) VALUES (:CODIGO, :FKNFE). Keys go into the statement as text and must
    // be column names.
    void insere(const QString& tabela, const QVariantMap& v) {
        QStringList nomes, params;
        for (auto it = v.begin(); it != v.end(); ++it) {
            nomes << it.key();
            params << ":" + it.key();
        }
        Exec("INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" + params.join(", ") + ")", v);
    }
};

} // namespace montagem_teste

using montagem_teste::MontaNFeFixture;
using montagem_teste::tag;
