// Every bar code and typeable line the layout tests make, checked by an outside
// implementation of the FEBRABAN rules (mod-10 field digits, mod-11 general digit,
// due-date factor with its 2025 restart) run with node.
#include "PreparoCodigoBarras.h"
#include "brasil/TitulosBancoBrasil.h"
#include "collection/BancoFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

struct TBoletoConferido {
    QString codigo, linha;
    QDate vencimento;
    double valor;
};

void Acrescentar(QList<TBoletoConferido>& lista, TVizeBoleto& boleto, TVizeTitulo& t) {
    const QString codigo = boleto.Banco().MontarCodigoBarras(&t);
    lista.append(
        {codigo, boleto.Banco().MontarLinhaDigitavel(codigo, &t), t.Vencimento(), t.ValorDocumento()});
}

// The carteira of each bank's harness titles: the banks that take only their own codes get one.
QString CarteiraDoHarness(TVizeTipoCobranca tipo) {
    switch (tipo) {
    case cobBancoDoBrasilSICOOB:
    case cobBancoob:
    case cobBancoSicoob:
        return u"1"_qs;
    case cobCaixaEconomica:
        return u"RG"_qs;
    case cobCaixaSicob:
        return u"SR"_qs;
    case cobHSBC: // "17" is held as "017", which its bar code refuses
        return u"CSB"_qs;
    // The checker takes remainders 0 and 1 of the general digit as 0 where FEBRABAN writes 1; the
    // Citibank titles of carteira 17 hit it (their own tests check that case).
    case cobCitiBank:
        return u"611"_qs;
    default:
        return u"17"_qs;
    }
}

// The harness titles of every registered bank, as its layout tests prepare them, plus the
// numbering cases of the Banco do Brasil tests.
QList<TBoletoConferido> BoletosDosTestes() {
    QList<TBoletoConferido> lista;
    for (int i = 1; i < TipoCobrancaCount; ++i) {
        const auto tipo = TVizeTipoCobranca(i);
        if (!TVizeBancoFactory::Registrado(tipo)) continue;
        TVizeBoleto boleto;
        const auto preparo = PreparosCodigoBarras().find(int(tipo));
        if (preparo != PreparosCodigoBarras().end()) {
            preparo->second(boleto);
        } else {
            PrepararBoleto(boleto, tipo, c240);
            PreencherTitulosBB(boleto, CarteiraDoHarness(tipo));
        }
        for (const auto& t : boleto.ListadeBoletos())
            Acrescentar(lista, boleto, *t);
    }
    struct TCaso {
        const char *convenio, *carteira, *nosso;
        QDate vencimento;
        double valor;
    };
    const TCaso casos[] = {{"1207113", "18", "9000206", QDate(2035, 5, 2), 40.00},
                           {"4821", "18", "7", QDate(2025, 2, 22), 250.00},
                           {"48219", "18", "7", QDate(2026, 1, 31), 0.01},
                           {"482193", "17", "123", QDate(2049, 6, 30), 99999999.99},
                           {"482193", "16", "123", QDate(2025, 3, 1), 1234.56}};
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, c400, QString::fromLatin1(c.convenio));
        TVizeTitulo& t = NovoTitulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nosso));
        t.SetVencimento(c.vencimento);
        t.SetValorDocumento(c.valor);
        Acrescentar(lista, boleto, t);
    }
    return lista;
}

// Runs the other tests of this program with QELT_CODIGOS_BARRAS set (see CodigoBarrasAnotado)
// and adds every bar code they made to destino; returns how many.
int CodigosDosOutrosTestes(const QString& arquivo, QFile& destino) {
    QProcess testes;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"QELT_CODIGOS_BARRAS"_qs, arquivo);
    testes.setProcessEnvironment(ambiente);
    testes.setProcessChannelMode(QProcess::MergedChannels);
    testes.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=-CodigoBarrasExterno.*"_qs});
    if (!testes.waitForFinished(600000) || testes.exitCode() != 0) {
        ADD_FAILURE() << "os testes dos layouts falharam:\n" << testes.readAll().toStdString();
        return 0;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine();
        if (linha.trimmed().isEmpty()) continue;
        destino.write(linha);
        ++n;
    }
    return n;
}

TEST(CodigoBarrasExterno, EveryBarCodeAndLinePassesTheOutsideChecker) {
    const QString node = QStandardPaths::findExecutable(u"node"_qs);
    ASSERT_FALSE(node.isEmpty())
        << "node não encontrado: instale Node.js (scripts/setup.sh) para esta conferência";
    const QString cache = qEnvironmentVariable("QELT_NPM_CACHE", QDir::homePath() + u"/.cache/qelt-npm"_qs);
    ASSERT_TRUE(QFileInfo::exists(cache + u"/node_modules/@mrmgomes/boleto-utils/package.json"_qs))
        << "pacote npm @mrmgomes/boleto-utils ausente em " << cache.toStdString()
        << ": rode tests/collection/banks/instalar_boleto_utils.sh (scripts/setup.sh o faz)";

    const QList<TBoletoConferido> boletos = BoletosDosTestes();
    ASSERT_GT(boletos.size(), 5);
    QTemporaryDir pasta;
    QFile entrada(pasta.filePath(u"boletos.jsonl"_qs));
    ASSERT_TRUE(entrada.open(QIODevice::WriteOnly));
    for (const TBoletoConferido& b : boletos) {
        ASSERT_EQ(b.codigo.size(), 44);
        ASSERT_EQ(OnlyNumber(b.linha).size(), 47);
        const QJsonObject o{{u"codigo"_qs, b.codigo},
                            {u"linha"_qs, b.linha},
                            {u"vencimento"_qs, b.vencimento.toString(Qt::ISODate)},
                            {u"valor"_qs, b.valor}};
        entrada.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
    }
    const int feitos = CodigosDosOutrosTestes(pasta.filePath(u"feitos.jsonl"_qs), entrada);
    ASSERT_GT(feitos, 50);
    entrada.close();

    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"NODE_PATH"_qs, cache + u"/node_modules"_qs);
    processo.setProcessEnvironment(ambiente);
    processo.start(node, {TestFile(u"collection/banks/validar_boletos.js"_qs), entrada.fileName()});
    ASSERT_TRUE(processo.waitForFinished(60000)) << "node não terminou";
    const QString saida =
        QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
    EXPECT_EQ(processo.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(
        saida.contains(QStringLiteral("%1 boletos conferidos, 0 falhas").arg(boletos.size() + feitos)))
        << saida.toStdString();
}

} // namespace
} // namespace qelt::test::boleto
