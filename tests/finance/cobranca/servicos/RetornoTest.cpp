// Return files: import with settlement, idempotence, backup, processing and archiving.
// The files are the Banco do Brasil fixtures the build writes from the published positions.
#include "CobrancaBase.h"
#include "collection/BoletoTipos.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

class Retorno : public CobrancaBase {
protected:
    void SetUp() override {
        CobrancaBase::SetUp();
        // boletos 1 to 3 went in remittance 5 of company 1; the branch's remittance 9 holds
        // another receivable under boleto number 1
        Receber(101, 1, "200.00");
        Receber(102, 2, "2345.67");
        Receber(103, 3, "99.90");
        Receber(201, 1, "150.00", 1, 2);
        Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (1, 5, 'A')");
        Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (2, 9, 'B')");
        for (const auto& [e, r, t, n, v] : {std::tuple{1, 5, 101, 1, "200.00"},
                                            {1, 5, 102, 2, "2345.67"},
                                            {1, 5, 103, 3, "99.90"},
                                            {2, 9, 201, 1, "150.00"}})
            Exec(QString(
                     "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, NBOLETO, "
                     "VALOR, CLI_RAZAOSOCIAL) VALUES (%1, %2, %3, %4, %5, 'JOSE DA SILVA')")
                     .arg(e)
                     .arg(r)
                     .arg(t)
                     .arg(n)
                     .arg(v));
        // an earlier receipt of 50.00 on receivable 101 (balance 150.00)
        Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_PARCELA, JUROS, DESCONTO, "
             "VALOR_RECEBIDO) "
             "VALUES (1, 101, '2025-03-20', 200, 0, 0, 50)");
        Exec("UPDATE CRECEBER SET VL_RESTANTE = 150, VRECEBIDO = 50, SITUACAO = 'P' WHERE CODIGO = 101");
    }
    // Copies a fixture into the return folder under a name of its own.
    void Copia(const char* fixture, const QString& nome, bool semOcorrencia09 = true) {
        QFile f(test::TestFile(QStringLiteral("collection/banks/brasil/fixtures/") + fixture));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fixture;
        QByteArray dados = f.readAll();
        if (!semOcorrencia09) {
            // the registration of boleto 3 (segments T and U of sequence 6 and 7) becomes a write-off
            QList<QByteArray> linhas = dados.split('\n');
            for (QByteArray& l : linhas)
                if (l.startsWith("00100013000") && (l.mid(8, 5) == "00006" || l.mid(8, 5) == "00007"))
                    l.replace(15, 2, "09");
            dados = linhas.join('\n');
        }
        QFile d(QDir(Pasta("Boleto/Retorno")).filePath(nome));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(dados);
    }
    TResultadoImportacao Importa(bool resposta = true) {
        perguntas.clear();
        return TServicoRetorno(sessao, dtm).Importar([&](const QString& arquivo) {
            perguntas << arquivo;
            return resposta;
        });
    }
    QStringList Bkp() { return QDir(Pasta("Boleto/Retorno/BKP")).entryList(QDir::Files, QDir::Name); }
    QStringList NaPasta() { return TServicoRetorno::ArquivosRetorno(Pasta("Boleto/Retorno")); }
    QStringList perguntas;
};

} // namespace

TEST_F(Retorno, ImportSettlesLiquidationsOnlyAndMovesTheFile) {
    // no fee plan in the collection's settings: the bank's fee goes under the company's fee plan,
    // an expense, never under the boleto receipts' income plan
    Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('D', 32, 'TAXAS E TARIFAS')");
    Exec("UPDATE EMPRESA SET ID_PLANO_TAXA_CARTAO = 32 WHERE CODIGO = 1");
    Copia("brasil240.ret", "RET0001.RET", false);
    const QString md5 = [&] {
        QProcess p;
        p.start("md5sum", {Pasta("Boleto/Retorno/RET0001.RET")});
        p.waitForFinished();
        return QString::fromLatin1(p.readAllStandardOutput()).section(' ', 0, 0);
    }();
    const TResultadoImportacao r = Importa();
    EXPECT_EQ(r.Arquivos, 1);
    EXPECT_EQ(ResumoImportacao(r),
              QString::fromUtf8("Retorno importado: 1 arquivo(s), 1 título(s) liquidado(s)."));
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(NaPasta().isEmpty());
    EXPECT_EQ(Bkp(), QStringList{"RET0001.RET"});

    EXPECT_EQ(Texto("SELECT ARQUIVO_NOME || '|' || ARQUIVO_NUMERO || '|' || ARQUIVO_QUANT_TITULOS || '|' || "
                    "SITUACAO || '|' || ARQUIVO_DATA FROM CBR_RETORNO WHERE ID_EMPRESA = 1"),
              "RET0001.RET|123|3|0|2025-03-11 00:00:00.0000"); // the write-off keeps it open
    EXPECT_EQ(Texto("SELECT ARQUIVO_MD5 FROM CBR_RETORNO"), md5);
    EXPECT_EQ(Texto("SELECT ARQUIVO_LOCAL FROM CBR_RETORNO"),
              QDir::toNativeSeparators(Pasta("Boleto/Retorno") + "/"));
    QFile bkp(Pasta("Boleto/Retorno/BKP/RET0001.RET"));
    ASSERT_TRUE(bkp.open(QIODevice::ReadOnly));
    EXPECT_EQ(Texto("SELECT ARQUIVO FROM CBR_RETORNO").toLatin1(), bkp.readAll());

    // every boleto is stored with its flags and text; only the liquidation settled
    EXPECT_EQ(
        Texto("SELECT LIST(L, ' ') FROM (SELECT ID_CBR_RETORNO_TITULOS || ':' || TITULO || ':' || "
              "TITULO_LOCALIZADO || TITULO_JALIQUIDADO || TITULO_RECUSADO || TITULO_SEMREGISTRO || ':' || "
              "ID_CRECEBER || ':' || COALESCE(ID_CRRECEBIMENTO, 0) AS L FROM CBR_RETORNO_TITULOS ORDER BY "
              "ID_CBR_RETORNO_TITULOS)"),
        "1:1:SNNN:101:2 2:2:SNSN:102:0 3:3:SNNN:103:0");
    EXPECT_EQ(Texto("SELECT LIST(HISTORICO, '|') FROM (SELECT HISTORICO FROM CBR_RETORNO_TITULOS ORDER BY "
                    "ID_CBR_RETORNO_TITULOS)"),
              QString::fromUtf8("Título Liquidado.|Título Localizado.|Título Localizado."));
    EXPECT_EQ(
        Texto("SELECT VALOR_DOCUMENTO || '/' || VALOR_PAGO || '/' || VALOR_RECEBIDO || '/' || VALOR_JUROS || "
              "'/' || VALOR_DESPESA || '/' || DATA_OCORRENCIA FROM CBR_RETORNO_TITULOS WHERE "
              "ID_CBR_RETORNO_TITULOS = 1"),
        "150.00/151.20/148.70/1.20/2.50/2025-04-16");
    EXPECT_EQ(Texto("SELECT MOT_REJ_COMANDO FROM CBR_RETORNO_TITULOS WHERE ID_CBR_RETORNO_TITULOS = 2"),
              "A3\n17");
    EXPECT_FALSE(
        Texto("SELECT TIPO_OCORRENCIA_DESC FROM CBR_RETORNO_TITULOS WHERE ID_CBR_RETORNO_TITULOS = 1")
            .isEmpty());

    // the earlier receipt stays; the new one is what the bank paid, with its interest
    EXPECT_EQ(Texto("SELECT LIST(CODIGO || ':' || VALOR_RECEBIDO || ':' || JUROS || ':' || COALESCE(FKCONTA, "
                    "0) || ':' || "
                    "COALESCE(FKKEMPRESA, 0), ' ') FROM (SELECT * FROM CRRECEBIMENTO ORDER BY CODIGO)"),
              "1:50.00:0.00:0:0 2:151.20:1.20:7:1");
    // the title follows the balance rule: 200 - (50 + 151.20 - 1.20) = 0
    EXPECT_EQ(Texto("SELECT LIST(CODIGO || SITUACAO || ':' || VL_RESTANTE, ' ') FROM (SELECT * FROM CRECEBER "
                    "ORDER BY CODIGO)"),
              "101T:0.00 102A:2345.67 103A:99.90 201A:150.00");
    // the money on the receipt's account and the boleto plan, with no card flag, and the bank's
    // 2,50 fee out of the same account (no collection account set: the general cash)
    EXPECT_EQ(
        Texto("SELECT LIST(ENTRADA || ':' || SAIDA || ':' || FKCONTA || ':' || FKPLANO || ':' || "
              "FKRECEBER || ':' || COALESCE(ECARTAO, '') || ':' || TIPO_MOVIMENTO || ':' || EMPRESA, ' ') "
              "FROM (SELECT * FROM CAIXA ORDER BY CODIGO)"),
        "151.20:0.00:7:30:2::RE:1 0.00:2.50:7:32:2::RE:1");
}

// Paid 16/04/2025 and credited 17/04 as the file says (not the import day), into the collection's bank
// account, with the bank's fee as that account's expense, or taken off the credit when so set.
TEST_F(Retorno, SettlesOnTheFilesDateIntoTheBankAccountWithItsFee) {
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (12, 1, 'BANCO DO BRASIL', 'B')");
    Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('D', 31, 'TARIFAS BANCARIAS')");
    for (const auto& [liquida, caixa] :
         {std::pair{"N", "2025-04-17:151.20:0.00:12:30 2025-04-17:0.00:2.50:12:31"},
          std::pair{"S", "2025-04-17:148.70:0.00:12:30"}}) {
        Exec("DELETE FROM CAIXA");
        Exec("DELETE FROM CRRECEBIMENTO WHERE CODIGO > 1");
        Exec("DELETE FROM CBR_RETORNO_TITULOS");
        Exec("DELETE FROM CBR_RETORNO");
        Exec("UPDATE CRECEBER SET VL_RESTANTE = 150, VRECEBIDO = 50, SITUACAO = 'P' WHERE CODIGO = 101");
        Exec(QString("UPDATE CBR_CONFIG SET ID_CONTA = 12, ID_PLANO_TARIFA = 31, TARIFA_LIQUIDA = '%1'")
                 .arg(liquida));
        Copia("brasil240.ret", QString("RET%1.RET").arg(liquida));
        Importa();
        EXPECT_EQ(Texto("SELECT DATA || ':' || FKCONTA FROM CRRECEBIMENTO WHERE CODIGO > 1"), "2025-04-16:12")
            << liquida;
        EXPECT_EQ(Texto("SELECT DATA_RECEBIMENTO FROM CRECEBER WHERE CODIGO = 101"), "2025-04-16") << liquida;
        EXPECT_EQ(Texto("SELECT LIST(EMISSAO || ':' || ENTRADA || ':' || SAIDA || ':' || FKCONTA || ':' || "
                        "FKPLANO, ' ') FROM (SELECT * FROM CAIXA ORDER BY CODIGO)"),
                  QString(caixa))
            << liquida; // the money is in the account on the credit day, 17/04
    }
}

TEST_F(Retorno, SettlesNothingTwice) {
    Copia("brasil240.ret", "a.ret");
    Importa();
    const auto contagem = [&] {
        return Texto("SELECT (SELECT COUNT(*) FROM CRRECEBIMENTO) || '/' || (SELECT COUNT(*) FROM CAIXA) "
                     "FROM RDB$DATABASE");
    };
    EXPECT_EQ(contagem(), "2/2"); // the money and the bank's fee

    // the same file again: asked about, accepted, stored again and settled by nobody, even
    // where the receivable was reopened meanwhile (the event was applied before)
    Exec("UPDATE CRECEBER SET SITUACAO = 'P' WHERE CODIGO = 101");
    Copia("brasil240.ret", "a.ret");
    const TResultadoImportacao r = Importa(true);
    EXPECT_EQ(perguntas, QStringList{"a.ret"});
    EXPECT_EQ(r.Arquivos, 1);
    // the user is told none was settled, and why
    EXPECT_EQ(ResumoImportacao(r),
              QString::fromUtf8("Retorno importado: 1 arquivo(s), 0 título(s) liquidado(s).\n"
                                "1 título(s) não liquidado(s):\n- 1 já estava(m) liquidado(s) antes.\n"
                                "Veja o histórico de cada título no arquivo importado."));
    EXPECT_EQ(contagem(), "2/2"); // the money and the bank's fee
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CBR_RETORNO"), 2);
    EXPECT_EQ(
        Texto("SELECT TITULO_JALIQUIDADO || HISTORICO FROM CBR_RETORNO_TITULOS WHERE ID_CBR_RETORNO = 2 "
              "AND ID_CBR_RETORNO_TITULOS = 1"),
        QString::fromUtf8("STítulo já se encontrada Liquidado."));
    // the backup already there keeps its copy under a millisecond suffix
    const QStringList bkp = Bkp();
    ASSERT_EQ(bkp.size(), 2);
    EXPECT_EQ(bkp[0], "a.ret");
    EXPECT_TRUE(QRegularExpression("^a\\.ret\\.\\d{3}$").match(bkp[1]).hasMatch()) << bkp[1].toStdString();

    // answered No: the file and every later one stay untouched
    Copia("brasil240.ret", "a.ret");
    Copia("brasil400_convenio7.ret", "b.RET");
    const TResultadoImportacao n = Importa(false);
    EXPECT_TRUE(n.Interrompida);
    EXPECT_EQ(NaPasta(), (QStringList{"a.ret", "b.RET"}));
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CBR_RETORNO"), 2);

    // a receivable settled by other means ("T") is never settled by the bank's file
    QFile::remove(Pasta("Boleto/Retorno/a.ret"));
    Exec("UPDATE CRECEBER SET SITUACAO = 'T', VL_RESTANTE = 0 WHERE CODIGO = 103");
    Exec("UPDATE CBR_CONFIG SET CNAB = 'CNAB 400'");
    EXPECT_EQ(Importa().Arquivos, 1);
    EXPECT_EQ(
        Texto(
            "SELECT TITULO_JALIQUIDADO || TITULO_LOCALIZADO FROM CBR_RETORNO_TITULOS WHERE ID_CBR_RETORNO = "
            "3 AND ID_CBR_RETORNO_TITULOS = 3"),
        "SS");
    EXPECT_EQ(contagem(), "2/2"); // the money and the bank's fee
}

TEST_F(Retorno, Cnab400SettlesWhatTheBankReportsReceived) {
    // this layout reports no paid value: the received one (face plus interest) is taken
    Exec("UPDATE CBR_CONFIG SET CNAB = 'CNAB 400'");
    Copia("brasil400_convenio7.ret", "RET400.ret");
    EXPECT_EQ(Importa().Arquivos, 1);
    EXPECT_EQ(
        Texto("SELECT LIST(L, ' ') FROM (SELECT FKRECEBER || ':' || VALOR_RECEBIDO || ':' || JUROS AS L FROM "
              "CRRECEBIMENTO WHERE CODIGO > 1 ORDER BY CODIGO)"),
        "101:151.20:1.20 103:99.90:0.00");
    EXPECT_EQ(
        Texto("SELECT LIST(CODIGO || SITUACAO, ' ') FROM (SELECT * FROM CRECEBER WHERE FKEMPRESA = 1 ORDER "
              "BY CODIGO)"),
        "101T 102A 103T");
    EXPECT_EQ(Texto("SELECT LIST(HISTORICO, '|') FROM (SELECT HISTORICO FROM CBR_RETORNO_TITULOS ORDER BY "
                    "ID_CBR_RETORNO_TITULOS)"),
              QString::fromUtf8("Título Liquidado.|Título Localizado.|Título Liquidado."));
}

TEST_F(Retorno, SettlesAsTheReceiptFormDoesWithFeeRenegotiationAndTheImportsUser) {
    // payment form 1 takes a 2% fee to plan 40; boleto 3 is paid short of its new balance
    Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 40, 'TAXAS')");
    Exec("UPDATE EMPRESA SET ID_PLANO_TAXA_CARTAO = 40 WHERE CODIGO = 1");
    Exec("UPDATE OR INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TAXA) VALUES (1, 'DINHEIRO', 2) "
         "MATCHING (CODIGO)");
    Exec("UPDATE CRECEBER SET VALOR = 150, VL_RESTANTE = 150 WHERE CODIGO = 103");
    Exec("UPDATE CBR_CONFIG SET CNAB = 'CNAB 400'");
    Copia("brasil400_convenio7.ret", "RET400.ret");
    EXPECT_EQ(Importa().Arquivos, 1);

    // two receipts of one file take consecutive keys of one block drawn past the one already there
    EXPECT_EQ(Texto("SELECT LIST(L, ' ') FROM (SELECT CODIGO || ':' || FKRECEBER || ':' || VALOR_PARCELA || "
                    "':' || VALOR_RECEBIDO || ':' || JUROS AS L FROM CRRECEBIMENTO ORDER BY CODIGO)"),
              "1:101:200.00:50.00:0.00 3:101:150.00:151.20:1.20 4:103:150.00:99.90:0.00");
    // each receipt's money row and its fee row, keyed one after the other
    const QString caixa =
        Texto("SELECT LIST(L, ' ') FROM (SELECT CODIGO || ':' || FKRECEBER || ':' || ENTRADA || ':' || "
              "SAIDA || ':' || FKPLANO || ':' || HISTORICO AS L FROM CAIXA ORDER BY CODIGO)");
    // (boleto 1's 2,50 collection fee from the file goes under the company's fee plan with no
    // collection fee plan set: an expense, where it once went under the boleto receipts' plan)
    EXPECT_EQ(caixa, QString::fromUtf8(
                         "1:3:151.20:0.00:30:JOSE DA SILVA 2:3:0.00:2.50:40:JOSE DA SILVA - TARIFA "
                         "BANCÁRIA 3:3:0.00:3.02:40:JOSE DA SILVA - TAXA CARTÃO "
                         "4:4:99.90:0.00:30:JOSE DA SILVA 5:4:0.00:2.00:40:JOSE DA SILVA - TAXA CARTÃO"))
        << caixa.toStdString();
    // paid short: the title keeps what was paid and the rest goes to a compensation title;
    // both settled titles carry the importing user
    EXPECT_EQ(
        Texto("SELECT LIST(L, ' ') FROM (SELECT CODIGO || SITUACAO || ':' || VALOR || ':' || VL_RESTANTE "
              "|| ':' || COALESCE(FK_USUARIO, 0) AS L FROM CRECEBER WHERE CODIGO IN (101, 103) ORDER BY "
              "CODIGO)"),
        "101T:200.00:0.00:1 103T:99.90:0.00:1");
    EXPECT_EQ(Texto("SELECT LIST(VALOR) FROM CRECEBER WHERE CODIGO NOT IN (101, 102, 103, 201)"), "50.10");
}

TEST_F(Retorno, ImportTellsTheFilesProgressAsItGoes) {
    Copia("brasil240.ret", "a.ret");
    QStringList passos;
    const auto r = TServicoRetorno(sessao, dtm)
                       .Importar([](const QString&) { return true; },
                                 [&](const QString& arquivo, int feitos, int total) {
                                     passos << QStringLiteral("%1:%2/%3").arg(arquivo).arg(feitos).arg(total);
                                     // told inside the file's unit, before anything of it is visible to
                                     // another terminal
                                     EXPECT_TRUE(sessao.Banco().InTransaction());
                                 });
    EXPECT_EQ(r.Arquivos, 1);
    EXPECT_EQ(passos, (QStringList{"a.ret:0/3", "a.ret:3/3"}));
    EXPECT_EQ(Texto("SELECT LIST(CODIGO || SITUACAO, ' ') FROM (SELECT * FROM CRECEBER ORDER BY CODIGO)"),
              "101T 102A 103A 201A");
}

TEST_F(Retorno, LiquidationWithoutValuesSettlesTheBalanceAtFaceValue) {
    QFile f(test::TestFile("collection/banks/brasil/fixtures/brasil240.ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    for (QByteArray& l : linhas)
        if (l.startsWith("0010001300003U")) // interest, paid and credited values of boleto 1 left blank
            for (const auto& [inicio, tamanho] : {std::pair{17, 15}, {77, 15}, {92, 15}})
                l.replace(inicio, tamanho, QByteArray(tamanho, '0'));
    QFile d(Pasta("Boleto/Retorno/a.ret"));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(linhas.join('\n'));
    d.close();
    Importa();
    EXPECT_EQ(Texto("SELECT VALOR_RECEBIDO || ':' || JUROS FROM CRRECEBIMENTO WHERE CODIGO = 2"),
              "150.00:0.00");
    EXPECT_EQ(Texto("SELECT SITUACAO || VL_RESTANTE FROM CRECEBER WHERE CODIGO = 101"), "T0.00");
}

TEST_F(Retorno, MatchesOnlyThisCompanysRemittances) {
    // company 2 imports the same boleto number: its own receivable is the one settled
    Config(2, "CNAB 240");
    Exec("UPDATE EMPRESA SET CNPJ = '11222333000181', ID_PLANO_BOLETO = 30, ID_CAIXA_GERAL = 8 WHERE CODIGO "
         "= 2");
    sessao.Empresa = 2;
    dtm.Sessao = sessao;
    Copia("brasil240.ret", "a.ret");
    const TResultadoImportacao r = Importa();
    EXPECT_EQ(r.Liquidados, 1);
    EXPECT_EQ(r.NaoLocalizados + r.JaLiquidados, 0);
    EXPECT_EQ(Texto("SELECT LIST(CODIGO || SITUACAO, ' ') FROM (SELECT * FROM CRECEBER ORDER BY CODIGO)"),
              "101P 102A 103A 201T");
    EXPECT_EQ(Texto("SELECT LIST(TITULO_LOCALIZADO, '') FROM (SELECT * FROM CBR_RETORNO_TITULOS ORDER BY "
                    "ID_CBR_RETORNO_TITULOS)"),
              "SNN");
    EXPECT_EQ(Texto("SELECT HISTORICO FROM CBR_RETORNO_TITULOS WHERE ID_CBR_RETORNO_TITULOS = 2"),
              QString::fromUtf8("Título não Localizado."));
}

TEST_F(Retorno, ARecordThatFailsLeavesNothingOfItsFile) {
    Copia("brasil240_sem_brancos.ret", "a.ret");
    Exec("UPDATE EMPRESA SET ID_CAIXA_GERAL = NULL WHERE CODIGO = 1"); // the settlement refuses
    EXPECT_EQ(
        Erro([&] { Importa(); }),
        QString::fromUtf8("Erro ao processar os arquivos de retorno:\nConfigure a conta caixa no cadastro de "
                          "empresa!"));
    EXPECT_EQ(
        Texto("SELECT (SELECT COUNT(*) FROM CBR_RETORNO) || (SELECT COUNT(*) FROM CBR_RETORNO_TITULOS) || "
              "(SELECT COUNT(*) FROM CRRECEBIMENTO) || (SELECT COUNT(*) FROM CAIXA) FROM RDB$DATABASE"),
        "0010");
    EXPECT_EQ(Texto("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = 101"), "P");
    EXPECT_EQ(NaPasta(), QStringList{"a.ret"});

    // the file without trailing blanks reads the same once the account is set
    Exec("UPDATE EMPRESA SET ID_CAIXA_GERAL = 7 WHERE CODIGO = 1");
    EXPECT_EQ(Importa().Arquivos, 1);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = 101"), "T");
}

// A return file the reader refuses (an amount with a letter, a line cut inside its data, a
// lot trailer that disagrees, 31/02, a blank count) names the file, line and field and
// leaves nothing of itself: no return, no title, no settlement, no cash row.
TEST_F(Retorno, ABrokenFileIsRefusedAndStoresNothing) {
    QFile f(test::TestFile("collection/banks/brasil/fixtures/brasil240.ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> original = f.readAll().split('\n');
    const auto com = [&](const char* inicio, int pos, const QByteArray& texto, int corte = 0) {
        QList<QByteArray> linhas = original;
        for (QByteArray& l : linhas)
            if (l.startsWith(inicio)) {
                if (corte)
                    l = l.left(corte);
                else
                    l.replace(pos - 1, texto.size(), texto);
            }
        return linhas.join('\n');
    };
    const struct {
        QByteArray dados;
        const char* erro;
    } casos[] = {
        {com("0010001300003U", 78, "00000000001512O"),
         "a.ret recusado: linha 5: coluna 92: campo titulo.valor_pago (posições 78 a 92): "
         "\"00000000001512O\""},
        {com("0010001300003U", 78, "-00000000015120"),
         "a.ret recusado: linha 5: coluna 78: campo titulo.valor_pago (posições 78 a 92): "
         "\"-00000000015120\""},
        {com("0010001300003U", 0, {}, 85), "a.ret recusado: linha 5: linha cortada com 85 caracteres"},
        {com("0010001300002T", 74, "31022025"), "a.ret recusado: linha 4: coluna 74: campo titulo.vencimento "
                                                "(posições 74 a 81): \"31022025\" fora da forma "
                                                "do campo, esperada uma data"},
        {com("00100015", 18, "000004"),
         "a.ret recusado: linha 10: o trailer do lote indica 4 registros e o lote tem 9"},
        {com("00199999", 24, "      "),
         "a.ret recusado: linha 11: campo quantidade de registros do arquivo (posições 24 a 29) vazio"},
    };
    for (const auto& c : casos) {
        QFile d(Pasta("Boleto/Retorno/a.ret"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(c.dados);
        d.close();
        // the reader's own error stays inside the service's, typed; the text shown is both
        QString erro, doLeitor;
        try {
            Importa();
        } catch (const ECobranca& e) {
            erro = e.Message();
            EXPECT_EQ(e.OwnMessage(), "Erro ao processar os arquivos de retorno:");
            EXPECT_TRUE(QString::fromUtf8(e.Location().file_name()).endsWith("cobranca/ServicoRetorno.cpp"))
                << e.Location().file_name();
            try {
                std::rethrow_if_nested(e);
            } catch (const collection::EVizeBoleto& leitor) {
                doLeitor = leitor.Message();
            }
        }
        EXPECT_EQ(erro, "Erro ao processar os arquivos de retorno:\n" + doLeitor);
        EXPECT_TRUE(doLeitor.contains(QString::fromUtf8(c.erro))) << c.erro << " / " << erro.toStdString();
        EXPECT_EQ(
            Texto(
                "SELECT (SELECT COUNT(*) FROM CBR_RETORNO) || (SELECT COUNT(*) FROM CBR_RETORNO_TITULOS) || "
                "(SELECT COUNT(*) FROM CRRECEBIMENTO) || (SELECT COUNT(*) FROM CAIXA) FROM RDB$DATABASE"),
            "0010")
            << c.erro;
        EXPECT_EQ(Texto("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = 101"), "P");
        EXPECT_EQ(NaPasta(), QStringList{"a.ret"});
    }
}

TEST_F(Retorno, ImportRefusesWithoutPlanFolderOrFiles) {
    // the message names the folder it read
    EXPECT_EQ(Erro([&] { Importa(); }),
              QString::fromUtf8(
                  "Não foi encontrado nenhum arquivo de retorno (.ret) para processamento na pasta %1")
                  .arg(QDir::toNativeSeparators(Pasta("Boleto/Retorno") + "/")));
    Exec("UPDATE CBR_CONFIG SET DIRRECEBE = '" + Pasta("falta") + "'");
    EXPECT_EQ(Erro([&] { Importa(); }),
              QString::fromUtf8("Aviso!!! Diretório \"%1\" configurado para retorno não existe, processo "
                                "interrompido.")
                  .arg(QDir::toNativeSeparators(Pasta("falta") + "/")));
    Exec("UPDATE EMPRESA SET ID_PLANO_BOLETO = 31 WHERE CODIGO = 1");
    EXPECT_EQ(Erro([&] { Importa(); }),
              QString::fromUtf8("Plano de Contas de Recebimento de Boletos não configurado!"));
}

TEST_F(Retorno, ProcessingMarksTheReceivablesAndArchivingMovesTheFile) {
    Copia("brasil240.ret", "a.ret", false); // boleto 3 written off
    Importa();
    TServicoRetorno s(sessao, dtm);
    // the write-off of boleto 3 is an occurrence outside the processing table
    EXPECT_EQ(
        Erro([&] { s.Processar(1); }),
        QString::fromUtf8("Erro no processamento do arquivo: \n\nTipo de ocorrência do título de retorno não "
                          "esperada, favor chamar suporte!"));
    EXPECT_EQ(Inteiro("SELECT SITUACAO FROM CBR_RETORNO WHERE ID_CBR_RETORNO = 1"), 0);
    EXPECT_EQ(
        Inteiro(
            "SELECT COUNT(*) FROM CRECEBER WHERE REGISTRO_STATUS IS NOT NULL OR RETORNO_ID_CBR_RETORNO IS "
            "NOT NULL"),
        0);

    // a file of known outcomes is processed by its import: never left open
    Copia("brasil240.ret", "b.ret");
    Importa();
    EXPECT_EQ(Inteiro("SELECT SITUACAO FROM CBR_RETORNO WHERE ID_CBR_RETORNO = 2"), 1);
    EXPECT_FALSE(Sql("SELECT DTHORA_PROCESSAMENTO FROM CBR_RETORNO WHERE ID_CBR_RETORNO = 2").isNull());
    EXPECT_EQ(
        Texto(
            "SELECT LIST(L, ' ') FROM (SELECT CODIGO || ':' || COALESCE(RETORNO_ID_CBR_RETORNO, 0) || ':' || "
            "COALESCE(REGISTRO_STATUS, '-') || ':' || COALESCE(REGISTRO_ID_CBR_RETORNO, 0) || ':' || "
            "COALESCE(REGISTRO_ARQUIVO, '-') AS L FROM CRECEBER WHERE FKEMPRESA = 1 ORDER BY CODIGO)"),
        "101:2:-:0:- 102:0:E:2:b.ret 103:0:R:2:b.ret");
    EXPECT_EQ(Texto("SELECT CAST(REGISTRO_DATA AS DATE) FROM CRECEBER WHERE CODIGO = 103"), "2025-03-11");
    // processed once only
    EXPECT_FALSE(Erro([&] { s.Processar(2); }).isEmpty());

    // archiving the first file: its backup copy takes a suffix and the file (back in the
    // folder) moves again
    Copia("brasil240.ret", "a.ret");
    s.Arquivar(1);
    EXPECT_EQ(Inteiro("SELECT SITUACAO FROM CBR_RETORNO WHERE ID_CBR_RETORNO = 1"), 2);
    EXPECT_FALSE(Sql("SELECT DTHORA_ARQUIVAMENTO FROM CBR_RETORNO WHERE ID_CBR_RETORNO = 1").isNull());
    EXPECT_TRUE(NaPasta().isEmpty());
    EXPECT_EQ(Bkp().size(), 3); // a.ret, its earlier copy, b.ret
    EXPECT_FALSE(Erro([&] { s.Arquivar(1); }).isEmpty());
}

TEST(RetornoResumo, SaysWhyTitlesWereNotSettled) {
    TResultadoImportacao r;
    r.Arquivos = 2;
    r.Liquidados = 3;
    r.NaoLocalizados = 2;
    EXPECT_EQ(ResumoImportacao(r),
              QString::fromUtf8("Retorno importado: 2 arquivo(s), 3 título(s) liquidado(s).\n"
                                "2 título(s) não liquidado(s):\n- 2 sem título correspondente no contas a "
                                "receber (número do documento não localizado);\n"
                                "Veja o histórico de cada título no arquivo importado."));
}
