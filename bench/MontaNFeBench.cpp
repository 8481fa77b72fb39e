// Building, signing and validating a stored 300-item NF-e beside the engines' bare work on
// the same note, in the same run: the document generated from the model already built,
// signed and checked against the schema. The build reads the rows, fills the model,
// reconciles the items with the note's subtotal and generates the document.
// Run: build/bench/bench_monta_nfe [folder of nfe_v4.00.xsd]
#include "BaseBench.h"

#include "core/Sessao.h"
#include "dfe/ParametrosNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ServicoMontaNFe.h"
#include "platform/net/TestPki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

using namespace qelt;

namespace {

constexpr int kItens = 300;
// Passes in each of the two timed loops; the figures printed are means over them, not medians.
constexpr int kVezes = 10;

// Writes the company, its parameters, the customer, the product and one note with its items, all
// under code 1 except the customer (10) and the CFOP (5102). The main function asks for these same
// codes, so they must change together.
void Prepara(data::TConnection& conn) {
    data::TTransactionGuard t(conn);
    QSqlQuery q(conn.Database());
    const char* const comandos[] = {
        "INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, UF, N_INICIAL_NFE, USAR_NUMERO_INICIAL, NFE_SERIE, "
        "PUXA_CFOP_PRODUTO, CRT, CNPJ, IE, CEP, ID_UF, ID_CIDADE, CIDADE, ENDERECO, NUMERO, BAIRRO) VALUES "
        "(1, "
        "'LOJA', 'LOJA LTDA', 'PA', 100, 'N', 1, 'N', 3, '11222333000181', '151234567', '66010-000', 15, "
        "1501402, 'BELEM', 'AV A', '1', 'CENTRO')",
        "INSERT INTO VENDAS_PARAMETROS (EMPRESA, SERIE_NFE, FORMAEMISSAO, UF, AMBIENTE, VERSAONFE) VALUES "
        "(1, 1, "
        "0, 'PA', 1, 3)",
        "INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')",
        "INSERT INTO PESSOA (CODIGO, RAZAO, UF, CNPJ, CLI, IE, ENDERECO, NUMERO, BAIRRO, CEP, CODMUN, "
        "MUNICIPIO, "
        "ISENTO) VALUES (10, 'ATACADO PAULISTA', 'SP', '12.345.678/0001-95', 'S', '110042490114', 'RUA A', "
        "'2', 'BELA "
        "VISTA', "
        "'01310-100', 3550308, 'SAO PAULO', '0')",
        "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE) VALUES (1, 1, 'S', "
        "'CAFE', "
        "10, 'UN')",
    };
    for (const char* c : comandos)
        if (!q.exec(QString::fromLatin1(c))) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    double total = 0;
    QSqlQuery item(conn.Database());
    // The marker :C appears twice, so one bound value serves as both the row's code and its item
    // number.
    item.prepare(
        "INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, DESCRICAO, QTD, PRECO, TOTAL, CFOP, "
        "UNIDADE, NCM, CST) "
        "VALUES (:C, 1, :C, 1, 'CAFE', :Q, 10, :T, 5102, 'UN', '09012100', '000')");
    for (int i = 1; i <= kItens; ++i) {
        // Quantities cycle from 1 to 7: item 1 has 2 units, item 6 has 7 and item 7 has 1. Over
        // 300 items this makes 1,203 units, or 12,030 at a price of 10.
        const int qtd = i % 7 + 1;
        item.bindValue(":C", i);
        item.bindValue(":Q", qtd);
        item.bindValue(":T", qtd * 10.0);
        item.exec();
        total += qtd * 10.0;
    }
    // The note's row comes after its items because its total is summed while they are written. The
    // same value goes to TOTAL and SUBTOTAL, so the items already add up to the subtotal the build
    // reconciles them with.
    q.prepare(
        "INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, FINALIDADE, MOVIMENTO, CFOP, "
        "ID_CLIENTE, DATA_EMISSAO, DATA_SAIDA, CNF, TOTAL, SUBTOTAL) VALUES (1, 1, '1', 201, '1', '0', "
        "'S', 5102, 10, CURRENT_DATE, CURRENT_DATE, '12345678', :T, :T)");
    q.bindValue(":T", total);
    q.exec();
    t.Commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Without an argument the schema folder is relative to the working directory, so the place the
    // program is started from matters.
    const QString esquemas =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("../shared/schemas/PL_009_V4");
    TBaseBench base(QStringLiteral("bench_monta_nfe"));
    Prepara(base.conn);

    test::TPkiTeste pki;
    const QString pfx = base.dir.filePath(QStringLiteral("certificado.pfx"));
    {
        // The inner block closes the file, which flushes it to disk before the component is given
        // its path.
        QFile f(pfx);
        f.open(QIODevice::WriteOnly);
        // The password here must be the one set in SenhaCertificado below.
        f.write(pki.cliente.Pkcs12("x"));
    }
    dfe::TParametrosNFe p;
    p.TipoEmissao = 1;
    p.CryptLib = QStringLiteral("1");
    p.HttpLib = QStringLiteral("3");
    p.XmlSign = QStringLiteral("4");
    p.SenhaCertificado = QStringLiteral("x");
    p.CaminhoCertificado = pfx;
    p.UF = QStringLiteral("PA");
    p.PathSchemasNFe = esquemas + u'/';
    fiscal::nfe::TVizeNFe comp;
    // Copies nothing back into p: the settings above have to be complete before this call.
    dfe::ConfiguraComponenteNFe(comp, p, QStringLiteral("NFe"), nullptr);

    core::TSessao sessao(&base.conn);
    sessao.Empresa = 1;
    sessao.Usuario = 1;
    nfe::TServicoMontaNFe montagem(sessao);
    nfe::TOpcoesMontagem op;
    try {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kVezes; ++i) {
            // Empties the list so that each pass signs and validates its own note and not those of
            // earlier passes as well.
            comp.NotasFiscais().Clear();
            // The 1 is the code of the NFE_MASTER row written by Prepara.
            montagem.MontaNFe(comp, 1, op);
            comp.NotasFiscais().Assinar();
            comp.NotasFiscais().Validar();
        }
        const double completo = t.nsecsElapsed() / 1e6 / kVezes;
        t.restart();
        // Works on the note the last pass above left in the component, which is why the list is
        // not cleared here and why this loop must come second.
        for (int i = 0; i < kVezes; ++i) {
            comp.NotasFiscais().GerarNFe();
            comp.NotasFiscais().Assinar();
            comp.NotasFiscais().Validar();
        }
        const double bare = t.nsecsElapsed() / 1e6 / kVezes;
        std::printf("montar, assinar e validar (%d itens): %.1f ms\n", kItens, completo);
        std::printf("gerar, assinar e validar (motores):  %.1f ms\n", bare);
        std::printf("razão: %.2f (limite 5)\n", completo / bare);
        // With the engines at 100 ms the full path may take up to 500 ms. Exit 3 means too slow,
        // while 2 means an exception stopped the run.
        return completo <= 5 * bare ? 0 : 3;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 2;
    }
}
