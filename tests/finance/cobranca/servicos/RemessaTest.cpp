// Remittances: picking receivables, the CNAB file with its snapshot, cancelling.
#include "CobrancaBase.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/ServicosCobranca.h"

#include "collection/BoletoUtil.h"
#include "support/Paths.h"

#include <QFile>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

// Each test creates its receivables, makes a remittance, links the receivables to it and then
// generates or cancels. Two keys are in play: uuid links receivables to the remittance and is what
// IncluirTitulos and LimparTitulos take, while the returned number is what GerarRemessa, Cancelar
// and MarcarProcessada take.
class Remessa : public CobrancaBase {
protected:
    // A new remittance of company 1 as the record dialog makes it, with the receivables picked.
    qint64 NovaRemessa() {
        data::TQuery tab(conn.get());
        tab.SetSQL(TServicoRemessa::SqlRegistro());
        tab.KeyFields = "ID_EMPRESA;ID_CBR_REMESSA";
        tab.OnNewRecord = [&](data::TDataSet& ds) { dtm.NovoRegistroRemessa(ds); };
        tab.BeforePost = [&](data::TDataSet& ds) { dtm.AntesGravarRemessa(ds); };
        tab.ParamByName("ID_EMPRESA").SetAsInteger(1);
        // No remittance has number 0, so the query opens empty and serves only to append.
        tab.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(0);
        tab.Open();
        tab.Append();
        tab.Post();
        // Read after Post and kept in the fixture, because the dataset holding the record ends
        // with this method.
        uuid = tab.FieldByName("ID_CBR_REMESSA_UUID").AsString();
        return tab.FieldByName("ID_CBR_REMESSA").AsLargeInt();
    }
    QStringList Arquivos() { return QDir(Pasta("Boleto/Remessa")).entryList(QDir::Files); }
    // Returns void because the fatal ASSERT checks inside it can only be used in such a function.
    void ConfereComReferencia(const char* cnab, const char* referencia);
    QString uuid;
};

} // namespace

TEST_F(Remessa, PicksThisCompanysFreeBoletosAndReleasesThem) {
    // Receivables 102 to 105 and 201 are each changed or created with one difference from 101, so
    // every selection rule is tried alone. Only 101 and the resend case 103 should be picked.
    Receber(101, 1, "150.00");
    Receber(102, 2, "80.00");
    Receber(103, 3, "60.00");
    Receber(104, 4, "70.00");
    Receber(105, 5, "90.00");
    Receber(201, 6, "10.00", 1, 2);                                                       // another company's
    Exec("UPDATE CRECEBER SET REMESSA = 'S' WHERE CODIGO = 102");                         // sent already
    Exec("UPDATE CRECEBER SET REMESSA = 'S', REMESSA_REENVIAR = 'S' WHERE CODIGO = 103"); // to resend
    Exec("UPDATE CRECEBER SET SITUACAO = 'T' WHERE CODIGO = 104");                        // paid
    Exec("UPDATE CRECEBER SET TIPO = 'D' WHERE CODIGO = 105");                            // not a boleto
    // This also sets uuid, so it has to come before the first IncluirTitulos.
    const qint64 id = NovaRemessa();
    TServicoRemessa s(sessao, dtm);
    EXPECT_EQ(s.IncluirTitulos(uuid), 2);
    EXPECT_EQ(Texto("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM CRECEBER WHERE ID_CBR_REMESSA_UUID IS "
                    "NOT NULL ORDER BY CODIGO)"),
              "101,103");
    EXPECT_EQ(s.IncluirTitulos(uuid), 0); // picked ones are not free any more

    // Releases one receivable by its code, which leaves 101 as the only linked one.
    s.ExcluirTitulo(103);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CRECEBER WHERE ID_CBR_REMESSA_UUID IS NOT NULL"), 1);
    EXPECT_EQ(s.LimparTitulos(uuid), 1);
    // The three parts read: link gone, REMESSA is N, REMESSA_REENVIAR is S.
    EXPECT_EQ(Texto("SELECT COALESCE(ID_CBR_REMESSA_UUID, '-') || REMESSA || REMESSA_REENVIAR FROM CRECEBER "
                    "WHERE CODIGO = 101"),
              "-NS");

    // cancelling releases what is still linked and drops the remittance from the list
    s.IncluirTitulos(uuid);
    s.Cancelar(id);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CRECEBER WHERE ID_CBR_REMESSA_UUID IS NOT NULL"), 0);
    data::TQuery lista(conn.get());
    lista.SetSQL(TServicoRemessa::SqlLista());
    lista.ParamByName("ID_EMPRESA").SetAsInteger(1);
    lista.Open();
    // The list query is asked for company 1, whose only remittance is the cancelled one.
    EXPECT_TRUE(lista.IsEmpty());
}

// Follows one generation through all its results: the file on disk, its copy and path in the
// remittance, the flags on the receivables, the snapshot rows and the titles left in the module's
// component.
TEST_F(Remessa, GeneratesTheCnab240FileWithItsSnapshot) {
    Receber(101, 1, "150.00");
    // The last argument picks customer 2, whose CNPJ shows up in the second snapshot row.
    Receber(102, 2, "2345.67", 2);
    Exec("UPDATE CRECEBER SET PAGAMENTO_LOJA = 'S', DATA_RECEBIMENTO = '2025-03-12' WHERE CODIGO = 102");
    // The letters, the punctuation and the asterisk must all disappear on the way to the snapshot,
    // leaving 52998224725 and 01310100.
    Exec("UPDATE PESSOA SET CNPJ = 'CPF 529.982.247-25', CEP = '01310*100' WHERE CODIGO = 1");
    const qint64 id = NovaRemessa();
    TServicoRemessa s(sessao, dtm);
    s.IncluirTitulos(uuid);
    const QString caminho = s.GerarRemessa(id);
    ASSERT_EQ(Arquivos().size(), 1);
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QFileInfo(Pasta("Boleto/Remessa")).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith("cb" + QDate::currentDate().toString("ddMM")));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    // The stored text is turned back into single bytes, one per position of the file, before it is
    // compared with what is on disk.
    EXPECT_EQ(Texto(QString("SELECT ARQUIVO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = %1").arg(id)).toLatin1(),
              arquivo);
    EXPECT_EQ(Texto(QString("SELECT LOCAL_ARQUIVO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = %1").arg(id)),
              caminho);
    EXPECT_FALSE(
        Sql(QString("SELECT DATA_GERACAO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = %1").arg(id)).isNull());
    // Both receivables must read the same, S, N and the path, so the order in which LIST joins
    // them does not matter.
    EXPECT_EQ(Texto("SELECT LIST(REMESSA || REMESSA_REENVIAR || REMESSA_ARQUIVO, '|') FROM CRECEBER"),
              "SN" + caminho + "|SN" + caminho);

    // the snapshot: payer documents and CEP as digits, the store flags and payment date
    EXPECT_EQ(
        Texto("SELECT LIST(ID_CBR_TITULOS || ':' || NBOLETO || ':' || CLI_CNPJCPF || ':' || CLI_ENDCEP || "
              "':' || CLI_ENDCIDADE || ':' || COALESCE(PAGAMENTO_LOJA, '-'), ' ') FROM (SELECT * FROM "
              "CBR_REMESSA_TITULOS ORDER BY ID_CBR_TITULOS)"),
        "101:1:52998224725:01310100:SAO PAULO:- 102:2:11444777000161:01310100:SAO PAULO:S");
    // The receivable's DATA_RECEBIMENTO arrives here as the payment date.
    EXPECT_EQ(Texto("SELECT DT_PAGAMENTO FROM CBR_REMESSA_TITULOS WHERE ID_CBR_TITULOS = 102"), "2025-03-12");

    // segments P of the file (FEBRABAN 240): occurrence 16-17, nosso número 38-57 (convênio of
    // 7 digits and the wallet + boleto number in 10), document 63-77, due date 78-85, value 86-100
    const QList<QByteArray> linhas = arquivo.split('\n');
    QList<QByteArray> p;
    for (const QByteArray& l : linhas) {
        EXPECT_TRUE(l.isEmpty() || l.size() == 241) << l.size(); // 240 and the CR
        // The length test protects the index: the last piece after the final line break is empty.
        // Positions in the layout count from 1 and indexes from 0, so the segment letter at
        // position 14 is l[13].
        if (l.size() > 14 && l[13] == 'P') p.append(l);
    }
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].mid(15, 2), "01");
    // paid at the store: the title goes with the write-off order, not a registration
    ASSERT_EQ(dtm.VIZeBoleto1.ListadeBoletos().Count(), 2);
    // GerarRemessa fills the module's own component, so the titles can still be examined there
    // afterwards.
    EXPECT_EQ(dtm.VIZeBoleto1.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, collection::toRemessaRegistrar);
    EXPECT_EQ(dtm.VIZeBoleto1.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo,
              collection::toRemessaBaixaporPagtoDiretoCedente);
    // Convênio 7654321 is followed by 0000000171, which is wallet 17 and boleto 1 filled to ten
    // digits. These 17 characters and three blanks make up the field of 20.
    EXPECT_EQ(p[0].mid(37, 20), "76543210000000171   ");
    EXPECT_EQ(p[1].mid(37, 20), "76543210000000172   ");
    EXPECT_EQ(p[0].mid(62, 15), "1              ");
    EXPECT_EQ(p[0].mid(77, 8), "15042025");
    // The value is written in cents without a separator: 2345.67 becomes 234567, filled with zeros
    // to 15 digits.
    EXPECT_EQ(p[1].mid(85, 15), "000000000234567");

    // a file once generated is never generated again
    EXPECT_EQ(Erro([&] { s.GerarRemessa(id); }), "Arquivo de Remessa já foi gerado!" + caminho);
    // The refused second call has not written another file either.
    EXPECT_EQ(Arquivos().size(), 1);

    s.MarcarProcessada(id);
    EXPECT_FALSE(
        Sql(QString("SELECT DATA_PROC_BANCO FROM CBR_REMESSA WHERE ID_CBR_REMESSA = %1").arg(id)).isNull());
}

TEST_F(Remessa, Cnab400FileIsStoredAsWritten) {
    // The layout is changed before the remittance is made, so the record and the generation both
    // see CNAB 400.
    Exec("UPDATE CBR_CONFIG SET CNAB = 'CNAB 400'");
    Receber(101, 1, "150.00");
    const qint64 id = NovaRemessa();
    TServicoRemessa s(sessao, dtm);
    s.IncluirTitulos(uuid);
    const QString caminho = s.GerarRemessa(id);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_EQ(Texto("SELECT ARQUIVO FROM CBR_REMESSA").toLatin1(), arquivo);
    // Trimming removes the final line break, which would otherwise give an empty fifth piece.
    const QList<QByteArray> linhas = arquivo.trimmed().split('\n');
    ASSERT_EQ(linhas.size(), 4) << arquivo.toStdString(); // header, the title and its fine record, trailer
    // Each record still ends in a CR, which trimmed removes. It would remove outer blanks too, so
    // 400 also means that a record neither starts nor ends with one.
    for (const QByteArray& l : linhas)
        EXPECT_EQ(l.trimmed().size(), 400);
    EXPECT_EQ(linhas[1].left(1), "7"); // the detail of a 7-digit convênio
}

// The Banco do Brasil file of two receivables (a person's and a company's, the second paid
// at the store), byte for byte as the reference built from the bank's published positions.
void Remessa::ConfereComReferencia(const char* cnab, const char* referencia) {
    Exec(QString("UPDATE CBR_CONFIG SET CNAB = '%1'").arg(cnab));
    Receber(101, 1, "150.00");
    Receber(102, 2, "2345.67", 2);
    Exec("UPDATE CRECEBER SET PAGAMENTO_LOJA = 'S' WHERE CODIGO = 102");
    const qint64 id = NovaRemessa();
    // The record was created with the current date, so it gets a fixed one here. The instructions
    // are cleared so that the file depends on known values only.
    Exec("UPDATE CBR_REMESSA SET DATA = '2025-03-10 10:00:00', INSTRUCAO1 = NULL, INSTRUCAO2 = NULL");
    TServicoRemessa s(sessao, dtm);
    s.IncluirTitulos(uuid);
    // The clock is shared by the whole program, not held by this fixture. It must be given back on
    // every way out, or later tests would run on 10 March 2025.
    collection::DefinirRelogioBoleto([] { return QDateTime(QDate(2025, 3, 10), QTime(10, 20, 30)); });
    QString caminho;
    try {
        caminho = s.GerarRemessa(id);
    } catch (...) {
        // GerarRemessa can raise an error, and the clock is restored before that error travels on.
        collection::DefinirRelogioBoleto({});
        throw;
    }
    // Restored before the checks below, since a failing ASSERT leaves the method at once.
    collection::DefinirRelogioBoleto({});
    QFile gerado(caminho),
        esperado(test::TestFile(QStringLiteral("collection/banks/brasil/golden/") + referencia));
    // Opened without text translation, so the CR at the end of each line is compared as well.
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << referencia;
    const QList<QByteArray> linhas = gerado.readAll().split('\n'),
                            referencias = esperado.readAll().split('\n');
    // Has to be fatal: the loop uses the same index in both lists.
    ASSERT_EQ(linhas.size(), referencias.size()) << referencia;
    // Going line by line makes a difference show up with its line number instead of as two whole
    // files.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i], referencias[i]) << referencia << ", linha " << i + 1;
}

TEST_F(Remessa, BancoDoBrasil240IsTheReference) {
    ConfereComReferencia("CNAB 240", "cobranca240.rem");
}

TEST_F(Remessa, BancoDoBrasil400IsTheReference) {
    ConfereComReferencia("CNAB 400", "cobranca400.rem");
}

// One remittance goes through every failure in turn. That works only because a failed run records
// no file path; otherwise the next call would stop at the message that the file was already
// generated.
TEST_F(Remessa, FailedGenerationLeavesNothing) {
    Receber(101, 1, "150.00");
    Receber(102, 2, "80.00", 2);
    const qint64 id = NovaRemessa();
    TServicoRemessa s(sessao, dtm);
    s.IncluirTitulos(uuid);
    // Looks at the four traces a generation leaves: the file, the snapshot rows, the sent flags
    // and the stored path. The case name tells which failure left something behind.
    const auto nadaMudou = [&](const char* caso) {
        EXPECT_TRUE(Arquivos().isEmpty()) << caso;
        EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CBR_REMESSA_TITULOS"), 0) << caso;
        EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CRECEBER WHERE REMESSA = 'S'"), 0) << caso;
        EXPECT_TRUE(Sql("SELECT LOCAL_ARQUIVO FROM CBR_REMESSA").isNull()) << caso;
    };
    // a payer document of 12 digits
    Exec("UPDATE PESSOA SET CNPJ = '114.447.770-001' WHERE CODIGO = 2");
    // Twelve digits fit neither a CPF of 11 nor a CNPJ of 14. The message shows the digits without
    // punctuation, followed by the customer's name.
    EXPECT_EQ(
        Erro([&] { s.GerarRemessa(id); }),
        QString::fromUtf8("Ocorreu erro na geraçao do arquivo da remessa:\n\nErro com CPF/CNPJ Cliente: "
                          "\n114447770001 | OFICINA MODELO LTDA"));
    nadaMudou("cpf");
    Exec("UPDATE PESSOA SET CNPJ = '11.444.777/0001-61' WHERE CODIGO = 2");

    // settings switched to another bank after the remittance was made
    Exec("UPDATE CBR_CONFIG SET TIPOCOBRANCA = 'cobSicred', CODBANCO = 748");
    // The remittance took its bank from the settings when it was created, so bank 1 now meets 748.
    EXPECT_EQ(
        Erro([&] { s.GerarRemessa(id); }),
        QString::fromUtf8("Ocorreu erro na geraçao do arquivo da remessa:\n\nBanco gerado nesta remessa "
                          "difere da configuração selecionada!"));
    nadaMudou("banco");
    // Each case undoes its change, so that the next one gets past this check and fails at its own.
    Exec("UPDATE CBR_CONFIG SET TIPOCOBRANCA = 'cobBancoDoBrasil', CODBANCO = 1");

    // the database refuses the last step: the file written for it goes too
    Exec("ALTER TABLE CRECEBER ADD CONSTRAINT CK_REMESSA_TRAVA CHECK (REMESSA <> 'S')");
    // The constraint refuses REMESSA = 'S', so the failure comes when the receivables are marked.
    // Only the fixed start of the message is compared, because the database's own text follows it.
    EXPECT_TRUE(
        Erro([&] { s.GerarRemessa(id); })
            .startsWith(QString::fromUtf8(
                "Ocorreu erro na geraçao do arquivo da remessa:\n\nOcorreu erro ao gerar a Remessa!\n")));
    nadaMudou("banco de dados");

    // nothing picked: nothing to generate
    s.LimparTitulos(uuid);
    // Removed so that the last case can fail only because no receivable is linked.
    Exec("ALTER TABLE CRECEBER DROP CONSTRAINT CK_REMESSA_TRAVA");
    EXPECT_EQ(
        Erro([&] { s.GerarRemessa(id); }),
        QString::fromUtf8("Ocorreu erro na geraçao do arquivo da remessa:\n\nNão foram encontrados Títulos "
                          "para Geração da Remessa, favor verificar!"));
}

// Blanks are trimmed first, then the text is cut or filled with zeros on the right: " 7 " becomes
// 7 and then 70, while 123 keeps its first two digits.
TEST(RemessaInstrucao, CutAndFilledToTwo) {
    for (const auto& [texto, codigo] :
         {std::pair<const char*, const char*>{"5", "50"}, {"123", "12"}, {" 7 ", "70"}, {"", "00"}})
        EXPECT_EQ(TServicoRemessa::CodigoInstrucao(texto), codigo) << texto;
}
