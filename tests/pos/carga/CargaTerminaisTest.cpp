// N terminals (processes of this program, each with its own connection and session) ring M sales
// each against one Firebird server, while one more settles the sales' receivables and one imports
// a bank return file; then every sale is checked whole and the shared rows add up. The same work
// on one connection gives the figures beside. Sizes: QELT_CARGA="4x250 8x100" (default 4x50).
#include "core/Sessao.h"
#include "core/instalacao/NomeTerminal.h"
#include "dfe/nfce/NFCeTeste.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "finance/Baixas.h"
#include "finance/PlanoParcelas.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Chaves.h"
#include "platform/data/MensagemErro.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/VendaAberta.h"
#include "support/Paths.h"
#include "support/ServidorFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// One terminal: its connection, session, NFC-e component (test certificate, CSC, no authority
// reachable: every note is issued in contingency) and the till's services.
class TTerminalCarga {
public:
    // nome: the terminal this program folder names for itself; by default its till's
    explicit TTerminalCarga(int terminal, const QString& nome = {})
        : conn_(Conecta(QStringLiteral("terminal%1-%2").arg(terminal).arg(++programas))),
          s_(Sessao(*conn_, terminal, nome)), sorte_(static_cast<quint32>(terminal * 7919)) {
        ConfiguraNFCe(comp_, pasta_.path());
        perguntas_.Aviso = [](const QString& m) { throw Exception("aviso no fechamento: " + m); };
        perguntas_.Confirma = [](const QString&) { return true; };
        perguntas_.AutorizaSupervisor = [] { return true; };
        // the instalment dialog of the closing screen, confirmed: one instalment in 30 days
        const core::TSessao s = s_;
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
    }
    data::TConnection& Conexao() { return *conn_; }
    QFile* Saida = nullptr; // "I <ms>" per item, "F <ms>" per sale finished

    // Sale `n`: items by bar code, even sales closed with cash, odd ones on the store's receivable,
    // each with its NFC-e in contingency.
    void Vende(int n) {
        const int v = venda_.InsereVenda(pos::TNovaVenda{.Caixa = s_.Caixa, .Lote = s_.Lote});
        const int itens = 1 + int(sorte_.bounded(3));
        for (int i = 0; i < itens; ++i)
            item(v);
        if (n % 2 == 1)
            fecha_.DefineCliente(v, 2, QStringLiteral("CLIENTE A PRAZO"), QStringLiteral("52998224725"));
        conclui(v);
    }

    // After a fall (this terminal's process killed, the server restarted): the sale the till left
    // open is finished as the cashier would finish it, and a finished one still without its
    // NFC-e gets it. What each step wrote is read back first, never assumed.
    int Retoma() {
        const auto linhas = data::ExecRows(
            *conn_,
            "SELECT V.CODIGO, V.SITUACAO, V.ID_CLIENTE, (SELECT COUNT(*) FROM VENDAS_DETALHE D WHERE "
            "D.FKVENDA = "
            "V.CODIGO) AS ITENS FROM VENDAS_MASTER V WHERE V.FK_CAIXA = :C AND (V.SITUACAO <> 'F' OR NOT "
            "EXISTS (SELECT 1 FROM NFCE_MASTER N WHERE N.FK_VENDA = V.CODIGO AND N.SITUACAO = 'O')) ORDER BY "
            "V.CODIGO",
            {{"C", s_.Caixa}});
        for (const QVariantMap& l : linhas) {
            const int v = l.value("CODIGO").toInt();
            if (l.value("SITUACAO").toString() == "F") {
                emite(v);
                continue;
            }
            if (l.value("ITENS").toInt() == 0) item(v);
            conclui(v);
        }
        if (!linhas.isEmpty() && Saida) Saida->write("R " + QByteArray::number(linhas.size()) + '\n');
        return int(linhas.size());
    }

    // The sales of this till finished with their NFC-e.
    int Vendidas() {
        return data::ExecScalar(
                   *conn_,
                   "SELECT COUNT(*) FROM VENDAS_MASTER V WHERE V.FK_CAIXA = :C AND V.SITUACAO = 'F' "
                   "AND EXISTS (SELECT 1 FROM NFCE_MASTER N WHERE N.FK_VENDA = V.CODIGO AND "
                   "N.SITUACAO = 'O')",
                   {{"C", s_.Caixa}})
            .toInt();
    }

    // The sale this program's screen takes up (its open one, else a new one) and the steps of
    // the counter on it, as the screen calls them.
    int Abre() {
        const int aberta = venda_.BuscaVendaAberta(QStringLiteral("PDV"));
        return aberta > 0 ? aberta : venda_.InsereVenda(pos::TNovaVenda{.Caixa = s_.Caixa, .Lote = s_.Lote});
    }
    void Item(int v) { item(v); }
    // The closing screen: the sale is asked for still open before its note is signed.
    void Fecha(int v) {
        pos::TServicoFinalizaVenda(s_, s_.Lote).ConfereVendaAberta(v);
        conclui(v);
    }

private:
    // the services read their settings for the session's company as they are made
    static core::TSessao Sessao(data::TConnection& conn, int terminal, const QString& nome) {
        core::TSessao s(&conn);
        s.Empresa = 1;
        s.Usuario = terminal;
        s.Terminal = nome.isEmpty() ? Terminal(terminal) : nome;
        s.Caixa = terminal;
        s.Lote = 100 + terminal;
        return s;
    }
    void item(int v) {
        t_.start();
        const auto achados = venda_.PesquisaCodigo(Barras(1 + int(sorte_.bounded(kProdutos))), 1);
        if (achados.size() != 1)
            throw Exception(
                QStringLiteral("produto não achado pelo código de barras (%1 achados)").arg(achados.size()));
        pos::TItemVenda item;
        item.Venda = v;
        item.Produto = achados.first();
        item.Quantidade = 1 + int(sorte_.bounded(3));
        item.Preco = item.Produto.VirtualPreco;
        venda_.AdicionaItem(item);
        escreve('I');
    }
    void conclui(int v) {
        t_.start();
        const bool prazo =
            data::ExecScalar(*conn_, "SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}})
                .toInt() == 2;
        fecha_.GeraLinhasPagamento(v);
        const double total = fecha_.Totais(v).Total;
        // one line paid with the whole: a line an earlier attempt filled is emptied first
        for (const pos::TLinhaPagamento& l : fecha_.Linhas(v))
            fecha_.LancaValor(l.Codigo, l.Tipo == (prazo ? "F" : "D") ? total : 0);
        if (fecha_.Conclui({v, true, s_.Lote, -1}, perguntas_) !=
            pos::TServicoFechaVenda::TResultadoConclusao::Concluida)
            throw Exception("venda não concluída");
        emite(v);
    }
    void emite(int v) {
        const dfe::TResultadoEmissaoNFCe r = emissao_.EmiteNFCeOffline(comp_, v);
        if (!r.Finalizou) throw Exception("NFC-e não emitida: " + r.Mensagens.join(" / "));
        escreve('F');
    }
    void escreve(char tipo) {
        if (Saida)
            Saida->write(QByteArray(1, tipo) + ' ' + QByteArray::number(t_.nsecsElapsed() / 1e6, 'f', 3) +
                         '\n');
        if (Saida) Saida->flush();
    }

    static inline int programas = 0; // two programs of one terminal still hold two connections
    std::unique_ptr<data::TConnection> conn_;
    core::TSessao s_;
    QRandomGenerator sorte_;
    QTemporaryDir pasta_;
    fn::TVizeNFe comp_;
    pos::TServicoVenda venda_{s_};
    pos::TServicoFechaVenda fecha_{s_};
    dfe::TServicoEmissaoNFCe emissao_{s_, s_.Lote};
    pos::TPerguntasFechamento perguntas_;
    QElapsedTimer t_;
};

// Whether the parent has restarted the server (QELT_CARGA_REINICIO exists): a worker then meets
// errors a cashier would meet, and goes on as the cashier would, a few times at most.
bool ServidorReiniciado() {
    const QString marca = qEnvironmentVariable("QELT_CARGA_REINICIO");
    return !marca.isEmpty() && QFile::exists(marca);
}

QFile* saidaQuedas = nullptr; // the worker's figures file: a "Q" line per fall it went past

template <class F>
void ResisteAoReinicio(data::TConnection& conn, int& quedas, F&& passo, const std::function<void()>& retoma) {
    for (;;) {
        try {
            passo();
            return;
        } catch (const std::exception& e) {
            if (!ServidorReiniciado() || ++quedas > 3) throw;
            std::fprintf(stderr, "queda %d: %s\n", quedas, e.what());
            if (saidaQuedas) saidaQuedas->write("Q\n");
            conn.Reabre();
            retoma();
            return;
        }
    }
}

// One terminal's sales, writing the figures to the file QELT_CARGA_SAIDA. A terminal started again
// after being killed finishes what it left and sells what remains of its share.
int Vende(int terminal, int vendas) {
    TTerminalCarga caixa(terminal);
    QFile saida(qEnvironmentVariable("QELT_CARGA_SAIDA"));
    if (!saida.open(QIODevice::Append)) return 2;
    caixa.Saida = &saida;
    saidaQuedas = &saida;
    int quedas = 0;
    const auto retoma = [&] { caixa.Retoma(); };
    ResisteAoReinicio(caixa.Conexao(), quedas, retoma, retoma);
    for (int n = caixa.Vendidas(); n < vendas; n = caixa.Vendidas())
        ResisteAoReinicio(
            caixa.Conexao(), quedas, [&] { caixa.Vende(n); }, retoma);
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
        int quedas = 0;
        // the list of open titles falls with the server as a settlement does
        ResisteAoReinicio(
            *conn, quedas,
            [&] {
                abertos.clear();
                for (const QVariantMap& r : data::ExecRows(
                         *conn,
                         "SELECT FIRST 50 CODIGO FROM CRECEBER WHERE SITUACAO = 'A' AND FK_VENDA IS NOT "
                         "NULL ORDER BY CODIGO"))
                    abertos << r.value("CODIGO").toInt();
            },
            [&] { abertos.clear(); });
        for (int titulo : abertos)
            ResisteAoReinicio(
                *conn, quedas,
                [&] {
                    finance::TBaixa b = baixas.Prepara(finance::TLado::Receber, titulo, QDate::currentDate());
                    b.Plano = 30;
                    b.Juros = 0;
                    b.Recebido = b.Parcela;
                    baixas.Baixa(b);
                    ++feitas;
                },
                [] {}); // the next round reads again what is still open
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
    int Retomadas = 0, Quedas = 0; // sales finished after a kill; falls the terminals went past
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

    QString Script(const QStringList& args) { return test::ScriptServidor(args); }
    QString Le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    // The server stopped and started again on its port, with the same database.
    void Reinicia() {
        const QString srv = pasta.filePath("servidor");
        const QString porta = Le(srv + "/porta");
        Script({"parar", srv});
        Script({"iniciar", srv, porta});
    }
    QStringList Linhas(const QString& arquivo) { return Le(arquivo).split('\n', Qt::SkipEmptyParts); }

    // A fresh server and database with the shop: company, terminals and their tills, products,
    // payment forms, the receivable's customer and the boleto receivables of the return file.
    // The server alone, and the parent's connection to it.
    void IniciaServidor() {
        const QString srv = pasta.filePath("servidor");
        Script({"iniciar", srv});
        iniciado = true;
        qputenv("QELT_CARGA_PORTA", Le(srv + "/porta").toUtf8());
        qputenv("QELT_CARGA_SENHA", Le(srv + "/senha").toUtf8());
        qputenv("QELT_CARGA_BANCO", (srv + "/DADOS.FDB").toUtf8());
        conn = Conecta("carga");
    }
    void Inicia() {
        IniciaServidor();
        if (HasFatalFailure()) return;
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
        env.insert("QELT_CARGA_REINICIO", pasta.filePath("reinicio"));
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
                if (l.startsWith("R ")) f.Retomadas += l.mid(2).toInt();
                if (l == "Q") ++f.Quedas;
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
                   .arg(Percentil(f.Fechamentos, 0.99), 0, 'f', 1) +
               (f.Retomadas || f.Quedas ? QStringLiteral("; vendas retomadas %1, quedas vencidas %2")
                                              .arg(f.Retomadas)
                                              .arg(f.Quedas)
                                        : QString());
    }

    // Everything a sale wrote is there and the shared rows add up.
    void Confere(int vendasEsperadas, bool comRetorno = true) {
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
                    "CAST(N.SERIE AS INTEGER) IS DISTINCT FROM (SELECT T.SERIE FROM VENDAS_TERMINAIS T WHERE "
                    "T.NOME = V.TERMINAL)"),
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
        if (comRetorno) EXPECT_EQ(n("SELECT COUNT(*) FROM CBR_RETORNO"), 1);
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
        for (const QString& f :
             QDir(pasta.path()).entryList({"t*", "baixas", "retorno", "reinicio"}, QDir::Files))
            QFile::remove(pasta.filePath(f));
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

        // the faults a shop meets: terminal 1 killed in the middle of a sale (between its items and
        // its closing) and started again; then the server restarted under every terminal
        bool morto = false;
        while (!morto && terminais[0]->state() != QProcess::NotRunning) {
            const QStringList l = Linhas(saidas[0]);
            if (l.filter(QRegularExpression("^F ")).size() >= std::max(2, c.Vendas / 5) && !l.isEmpty() &&
                l.last().startsWith("I ")) {
                terminais[0]->kill();
                terminais[0]->waitForFinished(60000);
                morto = true;
            } else {
                terminais[0]->waitForFinished(2);
            }
        }
        ASSERT_TRUE(morto) << "o terminal 1 terminou antes de ser derrubado no meio de uma venda";
        delete terminais[0];
        terminais[0] = Trabalhador("terminal", 1, c.Vendas, saidas[0]);
        Espera(retorno, "importação do retorno");
        const QString vendidas = "SELECT COUNT(*) FROM VENDAS_MASTER WHERE SITUACAO = 'F'";
        while (data::ExecScalar(*conn, vendidas).toInt() <
               c.Terminais * c.Vendas + c.Terminais * c.Vendas / 2)
            QThread::msleep(20);
        QFile(pasta.filePath("reinicio")).open(QIODevice::WriteOnly);
        Reinicia();
        if (HasFailure()) return;

        for (int t = 0; t < terminais.size(); ++t)
            Espera(terminais[t], QStringLiteral("terminal %1").arg(t + 1));
        const TFiguras varias = Figuras(saidas, relogio.nsecsElapsed() / 1e9);
        QFile(pasta.filePath("fim")).open(QIODevice::WriteOnly);
        Espera(baixas, "baixas");

        Confere(2 * c.Terminais * c.Vendas); // the run on one connection sold as many
        EXPECT_EQ(uma.Vendas, c.Terminais * c.Vendas);
        // a kill that lands between a note's commit and its figure's line loses that one line only
        EXPECT_GE(varias.Vendas, c.Terminais * c.Vendas - 1);
        EXPECT_LE(varias.Vendas, c.Terminais * c.Vendas);
        EXPECT_GT(Le(pasta.filePath("baixas")).toInt(), 0)
            << "nenhuma conta a receber baixada durante a carga";
        const QString texto =
            Linha(QStringLiteral("%1 terminais x %2").arg(c.Terminais).arg(c.Vendas), varias) + "\n" +
            Linha(QStringLiteral("1 conexão, as mesmas %1").arg(uma.Vendas), uma);
        std::printf("%s\n", texto.toUtf8().constData());
        RecordProperty("figuras", texto.toStdString());
    }
}

// Two program folders on one till, by the same operator. Named apart, each rings its own sales
// in turn with the other's; named alike, they are one terminal and take up the same open sale:
// the one that finishes it wins, the other is refused its item and its finish and goes on with a
// new sale. Every sale whole, each NFC-e number signed once.
TEST_F(CargaTerminais, DoisProgramasNoMesmoCaixaNuncaDividemUmaVenda) {
    Inicia();
    if (HasFatalFailure()) return;
    // each folder's own name, longer than a computer's: the two differ only past the 15th character
    QTemporaryDir pastas;
    QStringList nomes;
    for (const char* nome : {"CAIXA-LOJA-CENTRO-01", "CAIXA-LOJA-CENTRO-02"}) {
        const QString pastaPrograma = pastas.filePath(QLatin1String(nome));
        QDir().mkpath(pastaPrograma);
        QFile ini(pastaPrograma + "/Banco.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[TERMINAL]\r\nNOME=") + nome + "\r\n");
        ini.close();
        nomes << core::NomeTerminalDaPasta(pastaPrograma);
    }
    ASSERT_EQ(nomes, (QStringList{"CAIXA-LOJA-CENTRO-01", "CAIXA-LOJA-CENTRO-02"}));
    for (int i = 0; i < 2; ++i)
        data::ExecStatement(*conn,
                            "INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE, USAR_NUMERO_INICIAL) "
                            "VALUES (:N, 'S', :S, 'N')",
                            {{"N", nomes[i]}, {"S", 201 + i}});
    {
        TTerminalCarga a(5, nomes[0]), b(5, nomes[1]);
        for (int n = 0; n < 3; ++n) {
            const int va = a.Abre(), vb = b.Abre();
            ASSERT_NE(va, vb) << "os dois programas na mesma venda";
            a.Item(va);
            b.Item(vb);
            a.Item(va);
            b.Fecha(vb);
            a.Fecha(va);
        }
    }
    const auto n = [&](const QString& sql) { return data::ExecScalar(*conn, sql).toLongLong(); };
    EXPECT_EQ(
        n("SELECT COUNT(*) FROM VENDAS_MASTER WHERE FK_CAIXA = 5 AND TERMINAL = 'CAIXA-LOJA-CENTRO-01' AND "
          "(SELECT COUNT(*) FROM VENDAS_DETALHE D WHERE D.FKVENDA = VENDAS_MASTER.CODIGO) = 2"),
        3);
    EXPECT_EQ(
        n("SELECT COUNT(*) FROM VENDAS_MASTER WHERE FK_CAIXA = 5 AND TERMINAL = 'CAIXA-LOJA-CENTRO-02' AND "
          "(SELECT COUNT(*) FROM VENDAS_DETALHE D WHERE D.FKVENDA = VENDAS_MASTER.CODIGO) = 1"),
        3);

    // the same name in both folders: one terminal, one open sale
    TTerminalCarga a(6), b(6);
    const int v = a.Abre();
    ASSERT_EQ(b.Abre(), v);
    a.Item(v);
    b.Item(v);
    const auto itens = [&] {
        return n(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(v));
    };
    a.Fecha(v);
    const QString pago =
        QStringLiteral(
            "SELECT LIST(ID_FORMA || ':' || VALOR) FROM VENDAS_FPG WHERE VENDAS_MASTER = %1 AND VALOR > 0")
            .arg(v);
    const QString antes = data::ExecScalar(*conn, pago).toString();
    EXPECT_THROW(b.Item(v), pos::EItemRecusado);
    EXPECT_THROW(b.Fecha(v), pos::EVendaEncerrada);
    EXPECT_EQ(itens(), 2);
    EXPECT_EQ(data::ExecScalar(*conn, pago).toString(), antes);
    // the refused program's next sale is a new one of its own
    const int nova = b.Abre();
    EXPECT_NE(nova, v);
    b.Item(nova);
    b.Fecha(nova);

    Confere(8, false);
    EXPECT_EQ(n("SELECT COUNT(*) FROM NFCE_MASTER"), 8);
    EXPECT_EQ(n("SELECT COUNT(*) FROM (SELECT SERIE, NUMERO FROM NFCE_MASTER GROUP BY SERIE, NUMERO HAVING "
                "COUNT(*) > 1 OR COUNT(DISTINCT CHAVE) > 1)"),
              0)
        << "número de NFC-e assinado duas vezes";
}

// The same program after the server was restarted: the next sale works on the connection it had,
// and the reads beside it too.
TEST_F(CargaTerminais, AVendaDepoisDeReiniciarOServidorFuncionaNaMesmaConexao) {
    Inicia();
    if (HasFatalFailure()) return;
    TTerminalCarga caixa(1);
    caixa.Vende(0);
    ASSERT_EQ(caixa.Vendidas(), 1);
    Reinicia();
    if (HasFatalFailure()) return;
    caixa.Vende(1);
    EXPECT_EQ(caixa.Vendidas(), 2);
    Confere(2, false);
}

// Each kind of read outside a unit of work, the first statement after a restart on a connection
// that last served before it: it reopens and reads, never "Cursor is not open".
TEST_F(CargaTerminais, CadaLeituraForaDeUmaUnidadeVoltaDepoisDeReiniciarOServidor) {
    IniciaServidor();
    if (HasFatalFailure()) return;
    data::ExecStatement(*conn, "CREATE TABLE LIDAS (I INTEGER NOT NULL PRIMARY KEY)");
    for (int i = 1; i <= 3; ++i)
        data::ExecStatement(*conn, "INSERT INTO LIDAS (I) VALUES (:I)", {{"I", i}});
    const QString sql = QStringLiteral("SELECT I FROM LIDAS ORDER BY I");
    const std::vector<std::pair<const char*, std::function<int()>>> leituras = {
        {"ExecRows", [&] { return int(data::ExecRows(*conn, sql).size()); }},
        {"ExecScalar", [&] { return data::ExecScalar(*conn, "SELECT COUNT(*) FROM LIDAS").toInt(); }},
        {"ExecLeitura",
         [&] {
             QSqlQuery q = data::ExecLeitura(*conn, sql);
             int n = 0;
             while (data::ProximaLinha(q))
                 ++n;
             return n;
         }},
        {"TQuery",
         [&] {
             data::TQuery q(conn.get());
             q.LeituraComprometida = true;
             q.SetSQL(sql);
             q.Open();
             int n = 0;
             for (; !q.Eof(); q.Next())
                 ++n;
             return n;
         }},
    };
    for (const auto& [nome, le] : leituras) {
        for (const auto& [outro, antes] : leituras)
            EXPECT_EQ(antes(), 3) << outro;
        Reinicia();
        if (HasFatalFailure()) return;
        try {
            EXPECT_EQ(le(), 3) << nome;
        } catch (const std::exception& e) {
            ADD_FAILURE() << nome << " depois do reinício: " << e.what();
        }
    }
}

// A unit of work the server's restart cut before its commit runs again on the reopened connection
// and is written once; one cut at its commit is never repeated, and says what to check.
TEST_F(CargaTerminais, UmaUnidadeCortadaAntesDoCommitSeRepeteENoCommitPedeConferencia) {
    IniciaServidor();
    if (HasFatalFailure()) return;
    data::ExecStatement(*conn, "CREATE TABLE QUEDA (I INTEGER NOT NULL PRIMARY KEY)");
    const auto linhas = [&] { return data::ExecScalar(*conn, "SELECT COUNT(*) FROM QUEDA").toInt(); };
    int vezes = 0;
    data::RepeteEmConflito(*conn, [&] {
        data::TTransactionGuard unidade(*conn);
        data::ExecStatement(*conn, "INSERT INTO QUEDA (I) VALUES (1)");
        if (++vezes == 1) Reinicia();
        data::ExecStatement(*conn, "INSERT INTO QUEDA (I) VALUES (2)");
        unidade.Commit();
    });
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(linhas(), 2);

    const QString srv = pasta.filePath("servidor");
    try {
        data::RepeteEmConflito(*conn, [&] {
            data::TTransactionGuard unidade(*conn);
            data::ExecStatement(*conn, "INSERT INTO QUEDA (I) VALUES (3)");
            Script({"parar", srv});
            unidade.Commit();
        });
        ADD_FAILURE() << "a commit the server never answered cannot pass for done";
    } catch (const data::ECommitIncerto& e) {
        EXPECT_TRUE(e.Message().contains("confira se o que acabou de fazer está gravado"))
            << e.Message().toStdString();
        EXPECT_EQ(data::MensagemUsuario(e), e.Message());
    }
    Script({"iniciar", srv, Le(srv + "/porta")});
    EXPECT_EQ(linhas(), 2) << "the same connection reads again once the server is back";
}
