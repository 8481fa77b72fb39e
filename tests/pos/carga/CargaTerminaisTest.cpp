// N terminals (processes of this program, each with its own connection and session) ring M sales
// each against one Firebird server, while one more settles the sales' receivables and one imports
// a bank return file; then every sale is checked whole and the shared rows add up. The same work
// on one connection gives the figures beside. Sizes: QELT_CARGA="4x250 8x100" (default 4x50).
#include "core/Sessao.h"
#include "finance/Baixas.h"
#include "finance/PlanoParcelas.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Query.h"
#include "pos/NFCeTeste.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/fiscal/ServicoEmissaoNFCe.h"
#include "pos/venda/ServicoVenda.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

constexpr int kProdutos = 12;
constexpr double kEstoqueInicial = 100000;
QString Barras(int p) {
    return QStringLiteral("78910000%1").arg(p, 5, 10, QChar('0'));
}
QString Terminal(int t) {
    return QStringLiteral("CAIXA%1").arg(t, 2, 10, QChar('0'));
}

// The server the parent started, as the workers reach it.
data::TConnectionParams Servidor() {
    data::TConnectionParams p;
    p.User = QStringLiteral("SYSDBA");
    p.Password = qEnvironmentVariable("QELT_CARGA_SENHA");
    p.Server = QStringLiteral("127.0.0.1");
    p.Port = qEnvironmentVariable("QELT_CARGA_PORTA");
    p.Database = qEnvironmentVariable("QELT_CARGA_BANCO");
    return p;
}

std::unique_ptr<data::TConnection> Conecta(const QString& nome) {
    auto c = std::make_unique<data::TConnection>(nome);
    c->SetParams(Servidor());
    c->Open();
    return c;
}

// The NFC-e component of a terminal: the test certificate, CSC, no authority reachable (every
// note is issued in contingency).
void ConfiguraNFCe(fn::TVizeNFe& c, const QString& pasta) {
    nfce_teste::ConfiguraNFCeTeste(c);
    fn::TConfiguracoesNFe& cf = c.Configuracoes();
    cf.Arquivos().SetPathSalvar(pasta + "/docs");
    cf.Arquivos().PathNFe = pasta + "/notas";
    cf.Arquivos().SetPathSchemas(
        QFileInfo(test::InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"))).path() + u'/');
    const QString ini =
        QStringLiteral("[NFCe_SP_H]\nNfeAutorizacao_4.00=https://127.0.0.1:1/ws/autorizacao\n"
                       "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                       "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n");
    QFile f(pasta + "/servicos.ini");
    if (f.open(QIODevice::WriteOnly)) f.write(ini.toUtf8());
    f.close();
    cf.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    cf.Arquivos().SetIniServicos(pasta + "/servicos.ini");
    cf.WebServices().Params.clear();
    c.CarregarIniParams(false);
}

// ---- the workers -----------------------------------------------------------------------

// One terminal's sales: items by bar code, even sales closed with cash, odd ones on the store's
// receivable, every one with its NFC-e in contingency. Writes "I <ms>" per item and "F <ms>" per
// closing to the file named by QELT_CARGA_SAIDA.
int Vende(int terminal, int vendas) {
    auto conn = Conecta("terminal" + QString::number(terminal));
    core::TSessao s(conn.get());
    s.Empresa = 1;
    s.Usuario = terminal;
    s.Terminal = Terminal(terminal);
    s.Caixa = terminal;
    s.Lote = 100 + terminal;
    QTemporaryDir pasta;
    fn::TVizeNFe comp;
    ConfiguraNFCe(comp, pasta.path());
    QFile saida(qEnvironmentVariable("QELT_CARGA_SAIDA"));
    if (!saida.open(QIODevice::WriteOnly)) return 2;
    QRandomGenerator sorte(static_cast<quint32>(terminal * 7919));
    pos::TServicoVenda venda(s);
    pos::TServicoFechaVenda fecha(s);
    pos::TServicoEmissaoNFCe emissao(s, s.Lote);
    pos::TPerguntasFechamento perguntas;
    perguntas.Aviso = [](const QString& m) { throw Exception("aviso no fechamento: " + m); };
    perguntas.Confirma = [](const QString&) { return true; };
    perguntas.AutorizaSupervisor = [] { return true; };
    perguntas.UsuarioSupervisor = true;
    // the instalment dialog of the closing screen, confirmed: one instalment in 30 days
    pos::DefineDialogosLancamento({.Parcelas = [s](const pos::TPedidoParcelas& p) {
        finance::TServicoPlanoParcelas(s).Gera({.Opcao = p.Opcao,
                                                .Venda = p.Venda,
                                                .Forma = p.Forma,
                                                .Cliente = p.Cliente,
                                                .Vendedor = p.Vendedor,
                                                .Valor = qRound64(p.Valor * 100),
                                                .Parcelas = 1,
                                                .Intervalo = 30,
                                                .Base = QDate::currentDate()});
        return true;
    }});
    QElapsedTimer t;
    for (int n = 0; n < vendas; ++n) {
        const int v = venda.InsereVenda(pos::TNovaVenda{.Caixa = s.Caixa, .Lote = s.Lote});
        const int itens = 1 + int(sorte.bounded(3));
        for (int i = 0; i < itens; ++i) {
            t.start();
            const auto achados = venda.PesquisaCodigo(Barras(1 + int(sorte.bounded(kProdutos))), 1);
            if (achados.size() != 1) throw Exception("produto não achado pelo código de barras");
            pos::TItemVenda item;
            item.Venda = v;
            item.Produto = achados.first();
            item.Quantidade = 1 + int(sorte.bounded(3));
            item.Preco = item.Produto.VirtualPreco;
            venda.AdicionaItem(item);
            saida.write("I " + QByteArray::number(t.nsecsElapsed() / 1e6, 'f', 3) + '\n');
        }
        t.start();
        const bool prazo = n % 2 == 1;
        if (prazo)
            fecha.DefineCliente(v, 2, QStringLiteral("CLIENTE A PRAZO"), QStringLiteral("52998224725"));
        fecha.GeraLinhasPagamento(v);
        const double total = fecha.Totais(v).Total;
        for (const pos::TLinhaPagamento& l : fecha.Linhas(v))
            if (l.Tipo == (prazo ? "F" : "D")) fecha.LancaValor(l.Codigo, total);
        if (fecha.Conclui({v, true, s.Lote, -1}, perguntas) !=
            pos::TServicoFechaVenda::TResultadoConclusao::Concluida)
            throw Exception("venda não concluída");
        const pos::TResultadoEmissaoNFCe r = emissao.EmiteNFCeOffline(comp, v);
        if (!r.Finalizou) throw Exception("NFC-e não emitida: " + r.Mensagens.join(" / "));
        saida.write("F " + QByteArray::number(t.nsecsElapsed() / 1e6, 'f', 3) + '\n');
    }
    return 0;
}

// Settles the sales' open receivables as they appear, until the file QELT_CARGA_FIM exists.
int Baixa() {
    auto conn = Conecta("baixas");
    core::TSessao s(conn.get());
    s.Empresa = 1;
    s.Usuario = 90;
    finance::TServicoBaixas baixas(s);
    int feitas = 0;
    const QString fim = qEnvironmentVariable("QELT_CARGA_FIM");
    for (bool ultima = false; !ultima;) {
        ultima = QFile::exists(fim);
        QList<int> abertos;
        for (const QVariantMap& r : data::ExecRows(
                 *conn, "SELECT FIRST 50 CODIGO FROM CRECEBER WHERE SITUACAO = 'A' AND FK_VENDA IS NOT "
                        "NULL ORDER BY CODIGO"))
            abertos << r.value("CODIGO").toInt();
        for (int titulo : abertos) {
            finance::TBaixa b = baixas.Prepara(finance::TLado::Receber, titulo, QDate::currentDate());
            b.Plano = 30;
            b.Juros = 0;
            b.Recebido = b.Parcela;
            baixas.Baixa(b);
            ++feitas;
        }
        if (abertos.isEmpty() && !ultima) QThread::msleep(50);
        if (!abertos.isEmpty()) ultima = false;
    }
    QFile saida(qEnvironmentVariable("QELT_CARGA_SAIDA"));
    if (saida.open(QIODevice::WriteOnly)) saida.write(QByteArray::number(feitas));
    return 0;
}

// Imports the bank's return file once the terminals are selling.
int Retorno() {
    auto conn = Conecta("retorno");
    core::TSessao s(conn.get());
    s.Empresa = 1;
    s.Usuario = 91;
    // once the terminals have sold a few (or have ended)
    const QString fim = qEnvironmentVariable("QELT_CARGA_FIM");
    while (data::ExecScalar(*conn, "SELECT COUNT(*) FROM VENDAS_MASTER WHERE SITUACAO = 'F'").toInt() < 20 &&
           !QFile::exists(fim))
        QThread::msleep(50);
    finance::cobranca::TdtmCBR dtm;
    dtm.Sessao = s;
    dtm.PastaPrograma = qEnvironmentVariable("QELT_CARGA_PROGRAMA");
    const auto r = finance::cobranca::TServicoRetorno(s, dtm).Importar([](const QString&) { return true; });
    return r.Arquivos == 1 ? 0 : 3;
}

// ---- the parent ------------------------------------------------------------------------

struct TCenario {
    int Terminais = 4, Vendas = 50;
};

QList<TCenario> Cenarios() {
    QList<TCenario> r;
    for (const QString& c : qEnvironmentVariable("QELT_CARGA", "4x50").split(' ', Qt::SkipEmptyParts)) {
        const QStringList nm = c.split('x');
        if (nm.size() == 2) r << TCenario{nm[0].toInt(), nm[1].toInt()};
    }
    return r;
}

double Percentil(QList<double> v, double p) {
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size() - 1) + 0.5))];
}

struct TFiguras {
    double Segundos = 0;
    int Vendas = 0;
    QList<double> Itens, Fechamentos;
};

class CargaTerminais : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral("/usr/sbin/firebird")))
            GTEST_SKIP() << "Servidor Firebird não instalado (pacote firebird3.0-server): teste de carga "
                            "com vários terminais não executado.";
    }
    void TearDown() override {
        if (iniciado) Script({"parar", pasta.filePath("servidor")});
    }

    QString Script(const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(test::SourceDir() + "/scripts/servidor-firebird.sh", args);
        p.waitForFinished(600000);
        const QString texto = QString::fromUtf8(p.readAll());
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            ADD_FAILURE() << "servidor-firebird.sh " << args.join(' ').toStdString() << ": "
                          << texto.toStdString();
        return texto;
    }
    QString Le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    // A fresh server and database with the shop: company, terminals and their tills, products,
    // payment forms, the receivable's customer and the boleto receivables of the return file.
    void Inicia() {
        const QString srv = pasta.filePath("servidor");
        Script({"iniciar", srv});
        iniciado = true;
        qputenv("QELT_CARGA_PORTA", Le(srv + "/porta").toUtf8());
        qputenv("QELT_CARGA_SENHA", Le(srv + "/senha").toUtf8());
        qputenv("QELT_CARGA_BANCO", (srv + "/DADOS.FDB").toUtf8());
        conn = Conecta("carga");
        const QString programa = pasta.filePath("programa");
        QDir().mkpath(programa + "/Boleto/Retorno");
        QFile::copy(test::TestFile(QStringLiteral("collection/banks/brasil/fixtures/brasil240.ret")),
                    programa + "/Boleto/Retorno/RET0001.RET");
        qputenv("QELT_CARGA_PROGRAMA", programa.toUtf8());
        data::TTransactionGuard g(*conn);
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'RECEBIMENTOS')"),
                 QStringLiteral("INSERT INTO EMPRESA (CODIGO, CNPJ, IE, RAZAO, FANTASIA, ENDERECO, NUMERO, "
                                "BAIRRO, ID_CIDADE, "
                                "CIDADE, UF, ID_UF, CEP, FONE, CRT, INFORMAR_GTIN, RESPONSAVEL_TECNICO, "
                                "EXIBE_ESTOQUE_FISCAL, "
                                "CHECA_ESTOQUE_FISCAL, BLOQUEAR_ESTOQUE_NEGATIVO, ID_PLANO_BOLETO, "
                                "ID_CAIXA_GERAL) VALUES (1, "
                                "'11.222.333/0001-81', '110.042.490.114', 'COMERCIO DE PECAS RIBEIRA LTDA', "
                                "'LOJA', 'RUA A', "
                                "'10', 'CENTRO', 3550308, 'SAO PAULO', 'SP', 35, '01001000', '1133334444', "
                                "3, 'N', 'N', 'N', "
                                "'N', 'N', 30, 7)"),
                 QStringLiteral("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, VENDEDOR_PADRAO, "
                                "TIPO_APLICATIVO, VERSAODF, AMBIENTE) VALUES (1, 1, 1, 'N', 3, 1)"),
                 QStringLiteral("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, "
                                "'CONSUMIDOR', '', '', '', '')"),
                 QStringLiteral(
                     "INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, UF, "
                     "MUNICIPIO, LIMITE, CLI, ATIVO) VALUES (2, 'CLIENTE A PRAZO', '529.982.247-25', "
                     "'ISENTO', 'RUA DAS FLORES', '100', 'CENTRO', '01310-100', 'SP', 'SAO PAULO', "
                     "99999999, 'S', 'S')"),
                 QStringLiteral(
                     "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API, ATIVO) VALUES (1, "
                     "'DINHEIRO', 'D', 'N', 'S')"),
                 QStringLiteral("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, USA_API, ATIVO, "
                                "PARCELAS, GERACR) "
                                "VALUES (9, 'A PRAZO', 'F', 'N', 'S', 1, 'R')"),
                 QStringLiteral(
                     "INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) "
                     "VALUES ('09012100', '13.45', '15.45', '18.00', '0')"),
                 QStringLiteral(
                     "INSERT INTO CBR_CONFIG (ID_EMPRESA, TIPOCOBRANCA, CNAB, CODBANCO, DIRRECEBE, DIRENVIA, "
                     "AGENCIA, AGENCIAD, CONTA, CONTADIG, CODCEDENTE, CONVENIO, CARTEIRA, MODALIDADE, "
                     "ESPECIEDOC, "
                     "LOCALPAGTO) VALUES (1, 'cobBancoDoBrasil', 'CNAB 240', 1, '%1', '%2', 1234, '5', "
                     "'67890', "
                     "'1', '7654321', '7654321', '17', '019', 'DM', 'PAGAVEL EM QUALQUER BANCO')")
                     .arg(programa + "/Boleto/Retorno", programa + "/Boleto"),
                 QStringLiteral(
                     "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES "
                     "(1, 5, 'A')"),
             })
            data::ExecStatement(*conn, sql);
        for (const auto& [titulo, valor] : {std::pair{1, "200.00"}, {2, "2345.67"}, {3, "99.90"}}) {
            data::ExecStatement(
                *conn, QStringLiteral("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DATA, "
                                      "DTVENCIMENTO, VALOR, VL_RESTANTE, TIPO, SITUACAO, NBOLETO, REMESSA, "
                                      "HISTORICO) VALUES (%1, 1, 3, '2025-03-10', '2025-04-15', %2, %2, "
                                      "'B', 'A', %1, 'N', 'BOLETO')")
                           .arg(titulo)
                           .arg(valor));
            data::ExecStatement(
                *conn, QStringLiteral("INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, "
                                      "ID_CBR_TITULOS, NBOLETO, VALOR, CLI_RAZAOSOCIAL) VALUES (1, 5, %1, "
                                      "%1, %2, 'CLIENTE A PRAZO')")
                           .arg(titulo)
                           .arg(valor));
        }
        for (int p = 1; p <= kProdutos; ++p)
            data::ExecStatement(
                *conn,
                "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, "
                "PR_VENDA, NCM, CFOP, CSTICMS, CSOSN, CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, "
                "TIPO, QTD_ATUAL, QTD_FISCAL, ATIVO, SERVICO, GRADE, COMPOSICAO) VALUES (:C, 1, :D, "
                ":B, :R, 'UN', :PV, '09012100', '5102', '000', '102', '01', 18, 1.65, 7.6, '0', "
                "'P', :Q, :Q, 'S', 'N', 'N', 'N')",
                {{"C", p},
                 {"D", QStringLiteral("PRODUTO %1").arg(p)},
                 {"B", Barras(p)},
                 {"R", QStringLiteral("R%1").arg(p)},
                 {"PV", 1.0 + p * 0.75},
                 {"Q", kEstoqueInicial}});
        for (int t = 1; t <= 99; ++t) {
            data::ExecStatement(
                *conn,
                "INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE, USAR_NUMERO_INICIAL) VALUES "
                "(:N, 'S', :S, 'N')",
                {{"N", Terminal(t)}, {"S", QString::number(t)}});
            data::ExecStatement(*conn, "INSERT INTO USUARIOS (CODIGO, LOGIN, FK_VENDEDOR) VALUES (:C, :L, 1)",
                                {{"C", t}, {"L", QStringLiteral("OPERADOR%1").arg(t)}});
            data::ExecStatement(
                *conn,
                "INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, EMPRESA, SITUACAO, ID_USUARIO, "
                "LOTE) VALUES (:C, :D, 'C', 'S', 1, 'A', :C, :L)",
                {{"C", t}, {"D", Terminal(t)}, {"L", 100 + t}});
        }
        g.Commit();
    }

    QProcess* Trabalhador(const QString& papel, int terminal, int vendas, const QString& saida) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QELT_CARGA_PAPEL", papel);
        env.insert("QELT_CARGA_TERMINAL", QString::number(terminal));
        env.insert("QELT_CARGA_VENDAS", QString::number(vendas));
        env.insert("QELT_CARGA_SAIDA", saida);
        env.insert("QELT_CARGA_FIM", pasta.filePath("fim"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=CargaTrabalho.DISABLED_Papel", "--gtest_also_run_disabled_tests"});
        return p;
    }
    void Espera(QProcess* p, const QString& quem) {
        p->waitForFinished(3600000);
        EXPECT_TRUE(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0)
            << quem.toStdString() << " falhou:\n"
            << p->readAll().right(4000).toStdString();
        delete p;
    }
    TFiguras Figuras(const QStringList& arquivos, double segundos) {
        TFiguras f;
        f.Segundos = segundos;
        for (const QString& a : arquivos)
            for (const QString& l : Le(a).split('\n', Qt::SkipEmptyParts)) {
                if (l.startsWith("I ")) f.Itens << l.mid(2).toDouble();
                if (l.startsWith("F ")) {
                    f.Fechamentos << l.mid(2).toDouble();
                    ++f.Vendas;
                }
            }
        return f;
    }
    static QString Linha(const QString& nome, const TFiguras& f) {
        return QStringLiteral(
                   "%1: %2 vendas em %3 s = %4 vendas/s; item p50 %5 ms p99 %6 ms; fechamento p50 %7 "
                   "ms p99 %8 ms")
            .arg(nome)
            .arg(f.Vendas)
            .arg(f.Segundos, 0, 'f', 1)
            .arg(f.Vendas / std::max(0.001, f.Segundos), 0, 'f', 1)
            .arg(Percentil(f.Itens, 0.5), 0, 'f', 1)
            .arg(Percentil(f.Itens, 0.99), 0, 'f', 1)
            .arg(Percentil(f.Fechamentos, 0.5), 0, 'f', 1)
            .arg(Percentil(f.Fechamentos, 0.99), 0, 'f', 1);
    }

    // Everything a sale wrote is there and the shared rows add up.
    void Confere(int vendasEsperadas) {
        const auto n = [&](const QString& sql) { return data::ExecScalar(*conn, sql).toLongLong(); };
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER WHERE SITUACAO = 'F'"), vendasEsperadas);
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER WHERE SITUACAO <> 'F'"), 0) << "vendas inacabadas";
        // every sale whole: items, a paid line, its NFC-e row with XML and items, and its till row
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER V WHERE NOT EXISTS (SELECT 1 FROM VENDAS_DETALHE D "
                    "WHERE D.FKVENDA = V.CODIGO)"),
                  0);
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER V WHERE ABS(V.TOTAL - (SELECT SUM(F.VALOR) FROM "
                    "VENDAS_FPG F WHERE F.VENDAS_MASTER = V.CODIGO AND F.VALOR > 0)) > 0.001"),
                  0)
            << "pagamentos diferentes do total";
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER V WHERE (SELECT COUNT(*) FROM NFCE_MASTER N WHERE "
                    "N.FK_VENDA = V.CODIGO AND N.SITUACAO = 'O' AND N.XML CONTAINING '<nNF>' || N.NUMERO || "
                    "'</nNF>' AND CHAR_LENGTH(N.CHAVE) = 44) <> 1"),
                  0)
            << "vendas sem a NFC-e em contingência e seu XML";
        EXPECT_EQ(n("SELECT COUNT(*) FROM NFCE_MASTER N WHERE (SELECT COUNT(*) FROM NFCE_DETALHE D WHERE "
                    "D.FKVENDA = N.CODIGO) <> (SELECT COUNT(*) FROM VENDAS_DETALHE I WHERE I.FKVENDA = "
                    "N.FK_VENDA)"),
                  0)
            << "NFC-e com itens diferentes da venda";
        EXPECT_EQ(
            n("SELECT COUNT(*) FROM VENDAS_MASTER V WHERE (SELECT COUNT(*) FROM CONTAS_MOVIMENTO M WHERE "
              "M.FKVENDA = V.CODIGO) <> 1"),
            0)
            << "vendas sem o movimento do caixa";
        // the odd sales' receivables: one per sale on credit, settled or not, never twice
        EXPECT_EQ(n("SELECT COUNT(*) FROM VENDAS_MASTER V WHERE EXISTS (SELECT 1 FROM VENDAS_FPG F WHERE "
                    "F.VENDAS_MASTER = V.CODIGO AND F.TIPO = 'F' AND F.VALOR > 0) AND (SELECT COUNT(*) FROM "
                    "CRECEBER C WHERE C.FK_VENDA = V.CODIGO) <> 1"),
                  0)
            << "vendas a prazo sem a sua conta a receber";
        EXPECT_EQ(
            n("SELECT COUNT(*) FROM CRECEBER C WHERE C.FK_VENDA IS NOT NULL AND ABS(C.VALOR - "
              "COALESCE(C.VL_RESTANTE, 0) - "
              "COALESCE((SELECT SUM(R.VALOR_RECEBIDO) FROM CRRECEBIMENTO R WHERE R.FKRECEBER = C.CODIGO), "
              "0)) > 0.001"),
            0)
            << "saldo das contas diferente das suas baixas";
        // NFC-e numbers: unique and without gaps per series (one series per terminal)
        EXPECT_EQ(n("SELECT COUNT(*) FROM (SELECT SERIE FROM NFCE_MASTER GROUP BY SERIE HAVING COUNT(*) <> "
                    "COUNT(DISTINCT NUMERO) OR MIN(NUMERO) <> 1 OR MAX(NUMERO) <> COUNT(*))"),
                  0)
            << "numeração de NFC-e repetida ou com falhas";
        EXPECT_EQ(n("SELECT COUNT(*) FROM NFCE_MASTER N JOIN VENDAS_MASTER V ON V.CODIGO = N.FK_VENDA WHERE "
                    "CAST(N.SERIE AS INTEGER) <> V.FK_CAIXA"),
                  0)
            << "NFC-e fora da série do seu terminal";
        // stock: the start less what the items sold, item by item
        EXPECT_EQ(
            n(QStringLiteral("SELECT COUNT(*) FROM PRODUTO P WHERE ABS(P.QTD_ATUAL - (%1 - COALESCE((SELECT "
                             "SUM(D.QTD) FROM VENDAS_DETALHE D WHERE D.ID_PRODUTO = P.CODIGO), 0))) > "
                             "0.0001")
                  .arg(kEstoqueInicial)),
            0)
            << "estoque diferente do início menos o vendido";
        // each till: the sum of its rows is what its sales took in
        EXPECT_EQ(
            n("SELECT COUNT(*) FROM CONTAS C WHERE ABS(COALESCE((SELECT SUM(M.ENTRADA) FROM "
              "CONTAS_MOVIMENTO M WHERE M.ID_CONTA_CAIXA = C.CODIGO), 0) - COALESCE((SELECT SUM(V.TOTAL) "
              "FROM VENDAS_MASTER V WHERE V.FK_CAIXA = C.CODIGO), 0)) > 0.001"),
            0)
            << "saldo de caixa diferente da soma das suas vendas";
        // the return file settled its three boletos
        EXPECT_EQ(n("SELECT COUNT(*) FROM CBR_RETORNO"), 1);
    }

    QTemporaryDir pasta;
    bool iniciado = false;
    std::unique_ptr<data::TConnection> conn;
};

} // namespace

// The worker side: a process this program starts for one terminal, the settler or the import.
TEST(CargaTrabalho, DISABLED_Papel) {
    const QString papel = qEnvironmentVariable("QELT_CARGA_PAPEL");
    int r = 1;
    try {
        if (papel == "terminal")
            r = Vende(qEnvironmentVariableIntValue("QELT_CARGA_TERMINAL"),
                      qEnvironmentVariableIntValue("QELT_CARGA_VENDAS"));
        else if (papel == "baixas")
            r = Baixa();
        else if (papel == "retorno")
            r = Retorno();
    } catch (const std::exception& e) {
        FAIL() << papel.toStdString() << ": " << e.what();
    }
    EXPECT_EQ(r, 0) << papel.toStdString();
}

TEST_F(CargaTerminais, VendasSimultaneasFicamInteirasESemChoques) {
    for (const TCenario& c : Cenarios()) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.Terminais).arg(c.Vendas).toStdString());
        if (iniciado) {
            conn.reset();
            Script({"parar", pasta.filePath("servidor")});
            QDir(pasta.filePath("servidor")).removeRecursively();
            QDir(pasta.filePath("programa")).removeRecursively();
            QFile::remove(pasta.filePath("fim"));
            iniciado = false;
        }
        Inicia();
        if (HasFatalFailure()) return;
        // the same work on one connection: terminal 99 rings every sale alone
        QElapsedTimer relogio;
        relogio.start();
        Espera(Trabalhador("terminal", 99, c.Terminais * c.Vendas, pasta.filePath("t99")), "terminal 99");
        const TFiguras uma = Figuras({pasta.filePath("t99")}, relogio.nsecsElapsed() / 1e9);
        if (HasFailure()) return;

        relogio.start();
        QList<QProcess*> terminais;
        QStringList saidas;
        for (int t = 1; t <= c.Terminais; ++t) {
            saidas << pasta.filePath(QStringLiteral("t%1").arg(t));
            terminais << Trabalhador("terminal", t, c.Vendas, saidas.last());
        }
        QProcess* baixas = Trabalhador("baixas", 0, 0, pasta.filePath("baixas"));
        QProcess* retorno = Trabalhador("retorno", 0, 0, pasta.filePath("retorno"));
        for (int t = 0; t < terminais.size(); ++t)
            Espera(terminais[t], QStringLiteral("terminal %1").arg(t + 1));
        const TFiguras varias = Figuras(saidas, relogio.nsecsElapsed() / 1e9);
        QFile(pasta.filePath("fim")).open(QIODevice::WriteOnly);
        Espera(retorno, "importação do retorno");
        Espera(baixas, "baixas");

        Confere(2 * c.Terminais * c.Vendas); // the run on one connection sold as many
        EXPECT_EQ(uma.Vendas, c.Terminais * c.Vendas);
        EXPECT_EQ(varias.Vendas, c.Terminais * c.Vendas);
        EXPECT_GT(Le(pasta.filePath("baixas")).toInt(), 0)
            << "nenhuma conta a receber baixada durante a carga";
        const QString texto =
            Linha(QStringLiteral("%1 terminais x %2").arg(c.Terminais).arg(c.Vendas), varias) + "\n" +
            Linha(QStringLiteral("1 conexão, as mesmas %1").arg(uma.Vendas), uma);
        std::printf("%s\n", texto.toUtf8().constData());
        RecordProperty("figuras", texto.toStdString());
    }
}
