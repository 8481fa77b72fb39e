/*
 * Runs EmiteCFeSAT against a scripted device and checks what reaches the database, the device and
 * the printer. The fixture inserts a sale with its note, then hands the SAT component a script of
 * answers through QELT_SAT_ROTEIRO and a call log through QELT_SAT_CHAMADAS. A test may replace
 * the script, change rows or hook the extract printout before it emits; afterwards it reads the
 * rows, the logged calls and the XML sent. The log goes on growing across emissions within a test
 * unless the test removes it, so the counts of calls depend on that.
 */
#include "SatFalso.h"
#include "VendaFixture.h"
#include "fiscal/sat/cfe/CFe.h"
#include "platform/os/GravacaoArquivo.h"
#include "pos/fiscal/ServicoCFeSat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qelt;
using fiscal::sat::TVizeSAT;
using pos::TEmissaoCFeSat;
using pos::TServicoCFeSat;

namespace {

// Gives an empty array when the fixture cannot be opened; nothing fails here, so the missing file
// shows up later as an emission without the expected key.
QByteArray cfeAssinado() {
    QFile f(QStringLiteral(QELT_SOURCE_DIR_POS "/tests/fiscal/sat/fixtures/cfe-assinado.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The status answer that lets an emission go on: the second field is 08000, while 08098 in the
// same place stops it in the refusals test. The script keeps {sessao} as a placeholder because the
// session number is not known until the call is made.
const QString kEmOperacao = QStringLiteral("{sessao}|08000|SAT em operação||");

// An extract printout that looks at the database when it is asked to print: the accepted
// CF-e must be recorded by then.
class ExtratoQueConfere : public fiscal::sat::TVizeSATExtratoClass {
public:
    // Left empty, a printout is just counted. A test may set it to query the database, to record
    // the order of events or to throw as a failing printer would.
    std::function<void()> AoImprimir;
    int Impressos = 0;
    void ImprimirExtrato(fiscal::cfe::TCFe*) override {
        // Counted before the hook runs, so a printout that throws still counts as asked for.
        ++Impressos;
        if (AoImprimir) AoImprimir();
    }
    // The summary and cancellation printouts do nothing and are not counted, so Impressos equal to
    // 1 means the full extract was the one printed.
    void ImprimirExtratoResumido(fiscal::cfe::TCFe*) override {}
    void ImprimirExtratoCancelamento(fiscal::cfe::TCFe*, fiscal::cfe::canc::TCFeCanc*) override {}
};

// Sale 1 of the walk-in customer (30,00: 20,00 cash with 40,00 handed over, 10,00 PIX and a
// zero boleto line), its NFCE row 7 in "O" with two items, and the SAT component on the
// stand-in vendor library.
class CFeSat : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
             "'ISENTO', 'RUA', '1', 'CENTRO')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (5, 'DINHEIRO', 'D', 'S')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (6, 'PIX', 'I', 'S')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (8, 'BOLETO', 'B', 'S')");
        // DINHEIRO holds the 40 handed over, while the payment lines add up to 20 + 10 + 0 = 30,
        // the total. The CPF is punctuated here and plain on the note; the XML must carry the
        // plain digits.
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, TOTAL, DINHEIRO, CPF_NOTA, SITUACAO, LOTE) "
             "VALUES "
             "(1, 1, 30, 40, '529.982.247-25', 'A', 3)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES "
             "(1, 1, 5, 'D', 20)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES "
             "(2, 1, 6, 'I', 10)");
        Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES "
             "(3, 1, 8, 'B', 0)");
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, ID_CLIENTE, CPF_NOTA, SITUACAO, TOTAL, DESCONTO, "
             "TRIB_FED, TRIB_EST, TRIB_MUN) VALUES (7, 1, 1, '52998224725', 'O', 30, 1.5, 1, 2, 0.5)");
        // The lines agree with the note: 2 x 12,50 + 1 x 6,50 = 31,50, less the discounts 0,50 +
        // 1,00, gives its TOTAL of 30 and its DESCONTO of 1,5. A test that changes one of these
        // figures should keep or break that balance on purpose.
        item(70, 10, "7891000000106", "060", "500", 2, 12.5, 0.5);
        item(71, 11, "SEM GTIN", "000", "102", 1, 6.5, 1);

        chamadas = dir.filePath("chamadas.txt");
        qputenv("QELT_SAT_CHAMADAS", QFile::encodeName(chamadas));
        Roteiro({"ConsultarSAT\t" + kEmOperacao,
                 "EnviarDadosVenda\t" + fiscal::sat::teste::Resposta6000(cfeAssinado())});
        sat.OnGetcodigoDeAtivacao = [](QByteArray& c) { c = "CodigoAtivacao123"; };
        sat.OnGetsignAC = [](QByteArray& c) { c = "AssinaturaDoAplicativoComercial"; };
        // Sessions count up from 101 in each test, so a number above 100 in a row or in the log
        // came from here, and a fixed one such as 999 or 4711 cannot match it by accident.
        sat.OnGetNumeroSessao = [this](int& n) { n = ++sessaoSat; };
        sat.OnGravarLog = [](const QString&, bool& tratado) { tratado = true; };
        sat.ConfigArquivos.SetPastaCFeVenda(dir.filePath("Vendas"));
        sat.ConfigArquivos.SetPastaEnvio(dir.filePath("Enviado"));
        sat.SetModelo(fiscal::sat::satDinamico_cdecl);
        sat.SetNomeDLL(QStringLiteral(QELT_SAT_FALSO));
        sat.Config.PaginaDeCodigo = 65001;
        sat.Config.emit_cRegTrib = fiscal::RTSimplesNacional;
        // The component gets the address of a fixture member, which TearDown takes back by setting
        // nullptr before the members are destroyed.
        sat.SetExtrato(&extrato);
    }
    void TearDown() override {
        sat.SetExtrato(nullptr);
        // The variables belong to the process, not to the fixture; left set, they would point the
        // next test at files in a folder already removed.
        qunsetenv("QELT_SAT_ROTEIRO");
        qunsetenv("QELT_SAT_CHAMADAS");
        VendaFixture::TearDown();
    }
    // Adds a line to note 7: FKVENDA holds the note's code here, not the sale's. The fixed values
    // feed assertions: PIS rate 0 with base 99 must go out as base 0, and the taxes 0,5 + 1 + 0,25
    // must go out as 1,75. Each arg call fills the lowest marker still free, so the calls must
    // follow the column order.
    void item(int codigo, int produto, const char* barra, const char* cst, const char* csosn, double qtd,
              double preco, double desconto) {
        Exec(QStringLiteral(
                 "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, COD_BARRA, CST, CSOSN, QTD, "
                 "PRECO, VDESCONTO, OUTROS, NCM, CFOP, UNIDADE, ALIQ_PIS_ICMS, BASE_PIS_ICMS, "
                 "TRIB_FED, TRIB_EST, TRIB_MUN) VALUES (%1, 7, %2, '%3', '%4', '%5', %6, %7, %8, 0, "
                 "'10063021', '5102', 'UN', 0, 99, 0.5, 1, 0.25)")
                 .arg(codigo)
                 .arg(produto)
                 .arg(barra, cst, csosn)
                 .arg(qtd)
                 .arg(preco)
                 .arg(desconto));
    }
    // Each line is a device function, a tab and its answer. A new file name per call lets a test
    // change the answers between two emissions. The ASSERT leaves just this helper, not the test
    // that called it.
    void Roteiro(const QStringList& linhas) {
        const QString nome = dir.filePath(QStringLiteral("roteiro%1.txt").arg(++versao));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : linhas)
            f.write(l.toUtf8() + '\n');
        f.close();
        qputenv("QELT_SAT_ROTEIRO", QFile::encodeName(nome));
    }
    // The sale data the device received, read back with the CF-e reader.
    bool DadosEnviados(fiscal::cfe::TCFe& c) {
        // Reads the first sale in the log, so after two sends it still gives the earlier one. The
        // text runs from the first "<" after the call name through "</CFe>", whose 6 characters
        // are added to the end position. False means that no sale was sent or that the log does
        // not exist.
        QFile f(chamadas);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QString todas = QString::fromUtf8(f.readAll());
        const int i = todas.indexOf("EnviarDadosVenda|");
        if (i < 0) return false;
        const int xml = todas.indexOf("<", i);
        c.SetXMLString(todas.mid(xml, todas.indexOf("</CFe>", xml) + 6 - xml).toUtf8());
        return true;
    }
    TEmissaoCFeSat Emissao(const QString& tipo = "S") {
        TEmissaoCFeSat e;
        e.Venda = 1;
        e.IdCaixa = 4;
        e.TipoAplicativo = tipo;
        return e;
    }
    // Turns a refusal into its message. An empty result means that nothing was thrown; exceptions
    // of other types pass through and fail the test.
    QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Declared before sat and extrato, so it is destroyed after them: the component goes first,
    // then the printout it pointed to, and the folder with its files last.
    QTemporaryDir dir;
    QString chamadas;
    int versao = 0, sessaoSat = 100;
    ExtratoQueConfere extrato;
    TVizeSAT sat;
};

TEST_F(CFeSat, AceitoGravaFinalizaAVendaEDepoisImprimeOExtrato) {
    QString situacaoAoImprimir;
    // The query runs inside the printout, so it sees the rows as they stand at that moment: "T" on
    // the note and "F" on the sale. Printing before the recording would give "OA".
    extrato.AoImprimir = [&] {
        situacaoAoImprimir =
            Sql("SELECT SITUACAO || (SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1) FROM "
                "NFCE_MASTER WHERE CODIGO=7")
                .toString();
    };
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
    EXPECT_EQ(extrato.Impressos, 1);
    EXPECT_EQ(situacaoAoImprimir, "TF");
    // The serial 900004019 and the number 000123 are also digits of the key, which ends in 59,
    // serial, number and seven more; the number is stored without its zeros as 123.
    EXPECT_EQ(
        Sql("SELECT CHAVE || '|' || SAT_NUMERO_CFE || '|' || SAT_NUMERO_SERIE || '|' || FLAG || ABERTO || "
            "'|' || DATA_EMISSAO || '|' || HORA_EMISSAO FROM NFCE_MASTER WHERE CODIGO=7")
            .toString(),
        "35240161478004000174599000040190001234829100|123|900004019|NN|2024-01-15|14:30:52.0000");
    EXPECT_TRUE(Sql("SELECT XML FROM NFCE_MASTER WHERE CODIGO=7").toString().contains("<nCFe>000123</nCFe>"));
    EXPECT_EQ(Sql("SELECT SITUACAO || FLAG_NFCE || NECF FROM VENDAS_MASTER WHERE CODIGO=1").toString(),
              "FS123");
    EXPECT_EQ(N("SELECT COUNT(*) FROM VENDAS_FPG WHERE VENDAS_MASTER=1"), 2); // the zero line goes

    fiscal::cfe::TCFe c;
    ASSERT_TRUE(DadosEnviados(c));
    EXPECT_EQ(c.ide.numeroCaixa, 4);
    EXPECT_EQ(c.Dest.CNPJCPF, "52998224725");
    EXPECT_EQ(c.Dest.xNome, "CONSUMIDOR FINAL");
    ASSERT_EQ(c.Det.Count(), 2);
    EXPECT_EQ(c.Det[0].Prod.cEAN, "7891000000106");
    EXPECT_EQ(c.Det[1].Prod.cEAN, ""); // letters only: no GTIN check
    EXPECT_EQ(c.Det[0].Imposto.ICMS.orig, fiscal::oeNacional);
    EXPECT_EQ(c.Det[0].Imposto.ICMS.CSOSN, fiscal::csosn500);
    EXPECT_EQ(c.Det[0].Imposto.PIS.CST, fiscal::pis49);
    EXPECT_EQ(c.Det[0].Imposto.COFINS.CST, fiscal::cof49);
    EXPECT_DOUBLE_EQ(double(c.Det[0].Imposto.PIS.vBC), 0); // rate 0: base 0 whatever the column
    EXPECT_DOUBLE_EQ(double(c.Det[0].Imposto.vItem12741), 1.75);
    EXPECT_DOUBLE_EQ(double(c.Total.DescAcrEntr.vDescSubtot), 1.5);
    // Cash with what was handed over; PIX as "other"; no entry for the zero line.
    ASSERT_EQ(c.Pagto.Count(), 2);
    // The entry carries 40, not the line's 20, because the device is told what the customer handed
    // over; the change is the difference.
    EXPECT_EQ(c.Pagto[0].cMP, fiscal::mpDinheiro);
    EXPECT_DOUBLE_EQ(double(c.Pagto[0].vMP), 40);
    EXPECT_EQ(c.Pagto[1].cMP, fiscal::mpOutros);
    EXPECT_DOUBLE_EQ(double(c.Pagto[1].vMP), 10);
}

// The two cash lines must merge into one entry. Taking the 40 handed over for each line would
// declare 80 in cash.
TEST_F(CFeSat, DuasLinhasEmDinheiroContamODinheiroEntregueUmaVez) {
    // 20,00 cash split in two lines of 12,00 and 8,00; 40,00 handed over for both
    Exec("UPDATE VENDAS_FPG SET VALOR = 12 WHERE CODIGO = 1");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR) VALUES (4, 1, 5, 'D', 8)");
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
    fiscal::cfe::TCFe c;
    ASSERT_TRUE(DadosEnviados(c));
    ASSERT_EQ(c.Pagto.Count(), 2);
    EXPECT_EQ(c.Pagto[0].cMP, fiscal::mpDinheiro);
    EXPECT_DOUBLE_EQ(double(c.Pagto[0].vMP), 40);
    EXPECT_EQ(c.Pagto[1].cMP, fiscal::mpOutros);
}

// The payment lines add up to 30 but the note says 29,99, so they cannot be sent as they are: a
// single cash entry takes the note's total and the PIX line is dropped. Neither "123" nor the
// sale's eight digits has the length of a CPF or CNPJ, so the recipient stays empty.
TEST_F(CFeSat, TotaisDiferentesDaoUmaEntradaEmDinheiroDoTotalDaNota) {
    Exec("UPDATE NFCE_MASTER SET TOTAL=29.99, CPF_NOTA='123' WHERE CODIGO=7");
    Exec("UPDATE VENDAS_MASTER SET CPF_NOTA='1234-5678'"); // eight digits: no recipient
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
    fiscal::cfe::TCFe c;
    ASSERT_TRUE(DadosEnviados(c));
    EXPECT_EQ(c.Dest.CNPJCPF, "");
    ASSERT_EQ(c.Pagto.Count(), 1);
    EXPECT_EQ(c.Pagto[0].cMP, fiscal::mpDinheiro);
    EXPECT_DOUBLE_EQ(double(c.Pagto[0].vMP), 29.99);
}

// The cases share one database and their changes pile up: the GTIN case still has the origin "X"
// of the case before it, and expects the GTIN message, so the barcode is checked before the
// origin. For 789100000010 the weighted sum is 44 and the check digit 6, which is why a final 1 is
// refused. Put a new case where the earlier changes do not hide it.
TEST_F(CFeSat, RecusasNaoGravamNemFinalizam) {
    struct Caso {
        QStringList roteiro;
        const char* sql;
        QString mensagem;
    };
    const Caso casos[] = {
        {{"ConsultarSAT\t{sessao}|08098|SAT em processamento||"}, "", "102|08098|SAT em processamento||"},
        {{"ConsultarSAT\t" + kEmOperacao, "EnviarDadosVenda\t{sessao}|06010|1999|Erro de validação||"},
         "",
         "1999 - "},
        {{"ConsultarSAT\t" + kEmOperacao},
         "UPDATE NFCE_DETALHE SET CST='X60' WHERE CODIGO=70",
         "Código origem \"X\" inválida para o item \"10 - ARROZ 5KG\""},
        {{"ConsultarSAT\t" + kEmOperacao},
         "UPDATE NFCE_DETALHE SET COD_BARRA='7891000000101' WHERE CODIGO=70",
         "GTIN inválido: "},
        {{"ConsultarSAT\t" + kEmOperacao},
         "DELETE FROM NFCE_DETALHE",
         "Não Existe Produto Cadastrado Para Venda!"},
    };
    for (const Caso& c : casos) {
        Roteiro(c.roteiro);
        // An empty text means the case needs no change in the database and differs by the device's
        // answers.
        if (*c.sql) Exec(c.sql);
        const QString m = Falha([&] { TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao()); });
        EXPECT_TRUE(m.startsWith(c.mensagem)) << m.toStdString();
        EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "O");
        EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "A");
    }
}

// The device emits but its answer comes back empty or garbled: the session is asked for, and
// the CF-e it holds is recorded once; no second EnviarDadosVenda goes out for the sale.
TEST_F(CFeSat, EmitidoComRespostaPerdidaEConsultadoEGravadoUmaVez) {
    // The copy keeps emitido intact, since replace changes the string it is called on.
    QString emitido = fiscal::sat::teste::Resposta6000(cfeAssinado());
    // the session query answers the consulted session's original answer
    const QString consultado = QString(emitido).replace("{sessao}", "{consultada}");
    struct Caso {
        const char* nome;
        QString resposta; // of EnviarDadosVenda
    };
    // Three answers that cannot be taken as this sale's: none, one that does not parse, and one
    // for session 999 when the numbers handed out start just above 100.
    const Caso casos[] = {{"empty", ""}, {"garbage", "@@@"}, {"another session", "999|06000|0000|x|||"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // CHAVE and SAT_SESSAO are cleared too; a session left from the previous case would be
        // asked for before sending and change the calls counted below.
        Exec("UPDATE NFCE_MASTER SET SITUACAO = 'O', CHAVE = NULL, SAT_SESSAO = NULL WHERE CODIGO = 7");
        Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'A' WHERE CODIGO = 1");
        // Removing the log makes the count of sends cover this case alone.
        QFile::remove(chamadas);
        Roteiro({"ConsultarSAT\t" + kEmOperacao, "EnviarDadosVenda\t" + c.resposta,
                 "ConsultarNumeroSessao\t" + consultado});
        TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
        QFile f(chamadas);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString todas = QString::fromUtf8(f.readAll());
        EXPECT_EQ(todas.count("EnviarDadosVenda|"), 1);
        // the session asked is the one the sale went out with (ConsultarNumeroSessao|s|code|asked)
        const qsizetype i = todas.indexOf("EnviarDadosVenda|");
        // 17 is the length of "EnviarDadosVenda|", so this takes what stands between it and the
        // next bar: from "EnviarDadosVenda|103|..." it gives "103".
        const QString sessaoEnviada = todas.mid(i + 17, todas.indexOf('|', i + 17) - i - 17);
        EXPECT_TRUE(todas.contains(
            QRegularExpression("ConsultarNumeroSessao\\|\\d+\\|[^|]*\\|" + sessaoEnviada + "\n")))
            << todas.toStdString();
        EXPECT_EQ(Sql("SELECT CHAVE || SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(),
                  "35240161478004000174599000040190001234829100T");
        EXPECT_EQ(Sql("SELECT SITUACAO || NECF FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "F123");
    }
}

// The device says nothing of the session either: the sale stays open with the session kept, and
// the next try asks for it first; the CF-e it made is recorded without a new send.
TEST_F(CFeSat, SessaoSemRespostaEConsultadaAntesDeUmNovoEnvio) {
    const QString consultado =
        fiscal::sat::teste::Resposta6000(cfeAssinado()).replace("{sessao}", "{consultada}");
    // Both the send and the query get an empty answer, so whether the CF-e exists is unknown.
    // Closing the sale or sending again would be wrong; the session number is kept on the note for
    // the next try.
    Roteiro({"ConsultarSAT\t" + kEmOperacao, "EnviarDadosVenda\t", "ConsultarNumeroSessao\t"});
    const QString m = Falha([&] { TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao()); });
    EXPECT_TRUE(m.startsWith("O SAT não deu resposta que diga se emitiu o CF-e (sessão ")) << m.toStdString();
    const int pendente = N("SELECT SAT_SESSAO FROM NFCE_MASTER WHERE CODIGO=7");
    EXPECT_GT(pendente, 100); // a session the fixture gave
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "O");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "A");

    // This script has no answer for a send: the retry must finish through the session query. The
    // log was not removed, so the count of 1 below covers both tries.
    Roteiro({"ConsultarSAT\t" + kEmOperacao, "ConsultarNumeroSessao\t" + consultado});
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
    QFile f(chamadas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString todas = QString::fromUtf8(f.readAll());
    EXPECT_EQ(todas.count("EnviarDadosVenda|"), 1);
    EXPECT_TRUE(todas.trimmed().endsWith("|" + QString::number(pendente))) << todas.toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "T");
    // Once the CF-e is recorded the pending session is cleared, or the next emission would ask for
    // it again.
    EXPECT_EQ(N("SELECT COALESCE(SAT_SESSAO, 0) FROM NFCE_MASTER WHERE CODIGO=7"), 0);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "F");

    // a session the device never held lets the sale go out again
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'O', SAT_SESSAO = 4711 WHERE CODIGO = 7");
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'A' WHERE CODIGO = 1");
    // Code 11003 is the device saying it does not hold the session, which settles the doubt, so a
    // new send is allowed. The log now holds 2 sends, the one of the first try and this one.
    Roteiro({"ConsultarSAT\t" + kEmOperacao, "ConsultarNumeroSessao\t{sessao}|11003|Sessão não existe||",
             "EnviarDadosVenda\t" + fiscal::sat::teste::Resposta6000(cfeAssinado())});
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao());
    QFile g(chamadas);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(g.readAll()).count("EnviarDadosVenda|"), 2);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "T");
}

// The printer's error reaches the caller, but after the recording: the note stays "T" and the sale
// "F", so the extract can be printed later without emitting again.
TEST_F(CFeSat, ExtratoQueFalhaDeixaOCFeGravadoEAVendaFinalizada) {
    extrato.AoImprimir = [] { throw Exception("Impressora desligada"); };
    const QString m = Falha([&] { TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, Emissao()); });
    EXPECT_EQ(m, "Impressora desligada");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "T");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "F");
}

TEST_F(CFeSat, ConfissaoDeDividaAntesNoMEDepoisNoS) {
    for (const QString tipo : {"S", "M"}) {
        Roteiro({"ConsultarSAT\t" + kEmOperacao,
                 "EnviarDadosVenda\t" + fiscal::sat::teste::Resposta6000(cfeAssinado())});
        Exec("UPDATE NFCE_MASTER SET SITUACAO='O'");
        Exec("UPDATE VENDAS_MASTER SET SITUACAO='A'");
        QStringList ordem;
        // The hook holds a reference to this turn's list, so it must be set again on each turn of
        // the loop.
        extrato.AoImprimir = [&] { ordem << "extrato"; };
        TEmissaoCFeSat e = Emissao(tipo);
        e.GravaNFCe = [&] { ordem << "linhas"; };
        e.ImprimeConfissao = [&] { ordem << "confissao"; };
        TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, e);
        // The note's lines are written first in both modes. With "S" the debt confession follows
        // the extract; with "M" it goes before it.
        EXPECT_EQ(ordem, tipo == "S" ? (QStringList{"linhas", "extrato", "confissao"})
                                     : (QStringList{"linhas", "confissao", "extrato"}))
            << tipo.toStdString();
    }
}

} // namespace

TEST_F(CFeSat, CFeEmitidoComAPastaImpossivelFicaGravadoEAvisa) {
    // a plain file where the sales folder should go: the device has issued the CF-e all the same
    const QString bloqueio = dir.filePath("bloqueio");
    os::GravarArquivo(bloqueio, "x");
    // The file is what must fail here, so saving is turned on, with a folder whose parent is a
    // plain file and so cannot be created.
    sat.ConfigArquivos.SalvarCFe = true;
    sat.ConfigArquivos.SetPastaCFeVenda(bloqueio + "/Vendas");
    QStringList avisos;
    TEmissaoCFeSat e = Emissao();
    e.Aviso = [&](const QString& a) { avisos << a; };
    // Called without Falha: an exception here would fail the test, because a file problem after
    // the device has issued must come as a warning through Aviso, with the note recorded, the sale
    // finished and the extract printed.
    TServicoCFeSat(sessao, 3).EmiteCFeSAT(sat, e);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO=7").toString(), "T");
    EXPECT_TRUE(Sql("SELECT XML FROM NFCE_MASTER WHERE CODIGO=7").toString().contains("<nCFe>000123</nCFe>"));
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO=1").toString(), "F");
    EXPECT_EQ(extrato.Impressos, 1);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(
        avisos[0].startsWith("O CF-e foi emitido e gravado no banco de dados, mas o arquivo " + bloqueio))
        << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("não pôde ser gravado: Erro ao criar a pasta")) << avisos[0].toStdString();
}
