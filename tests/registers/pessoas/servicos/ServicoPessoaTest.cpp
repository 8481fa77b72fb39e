/*
 * Runs the people service against a database holding two persons and checks its answers, the row
 * it fills and what it stores. A test puts the shared query's row into insert or edit state, lets
 * the service write its fields or check it, and reads the fields back or asks the database. A
 * check can end in three ways: a result that says go on, a result that stops with a message and
 * the column to focus, or an exception. Questions go to a callback that records the text and gives
 * the answer set beforehand. The last two tests leave the shared query aside and look at the
 * postal code run and at the cost of a document search.
 */
#include "registers/pessoas/ServicoPessoa.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/data/Query.h"
#include "registers/pessoas/CidadePessoa.h"
#include "support/GravacoesServidor.h"
#include "support/QtPrinters.h"

#include <QDate>

using namespace qelt;
using registers::TServicoPessoa;

namespace {

// A people query on a fresh database holding two persons of two companies.
class ServicoPessoa : public ServicoFixture {
protected:
    // The base comes first because the inserts and the query need its connection.
    void SetUp() override {
        ServicoFixture::SetUp();
        // Person 1 has a single blank as document. Person 2 belongs to company 2 while the checks
        // run for company 1, so a match on it is a match across companies.
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, ATIVO, CLI) VALUES (1, 1, 'CONSUMIDOR "
             "FINAL', ' ', "
             "'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, ATIVO, CLI) VALUES (2, 2, 'MARIA DA SILVA', "
             "'529.982.247-25', 'S', 'S')");
        // New persons start from these values: the save test finds city 1505502 in the stored row
        // without having typed it, and the state PA is what the city check compares with.
        empresa.Codigo = 1;
        empresa.UF = "PA";
        empresa.IdCidade = 1505502;
        empresa.Cidade = "PARAGOMINAS";
        empresa.Hoje = QDate(2026, 3, 10); // the shop's day the screen hands over
        pessoas.SetConnection(conn.get());
        pessoas.SetSQL("SELECT * FROM PESSOA WHERE CODIGO > 0 ORDER BY CODIGO");
        pessoas.Open();
    }
    // A new physical person, as the register shows it, ready to be saved.
    void Nova(const QString& nome, const QString& cpf) {
        // The row must be in insert state before the defaults are written into it. It stays open
        // afterwards, so a test that calls this in a loop cancels before the next round.
        pessoas.Append();
        // 10 becomes the code of the person; the save test looks the row up by it.
        TServicoPessoa::PreencheNovaPessoa(pessoas, empresa, 10);
        pessoas.FieldByName("RAZAO").SetAsString(nome);
        pessoas.FieldByName("FANTASIA").SetAsString(nome);
        pessoas.FieldByName("CNPJ").SetAsString(cpf);
    }
    // Checks the open row as a save would. The list is emptied first, so afterwards it holds the
    // questions of this run alone. The callback reads the answer when it is asked, so a test
    // changes it between two runs without any other set-up.
    registers::TConferenciaPessoa Confere() {
        perguntas.clear();
        return TServicoPessoa(sessao).Conferir(pessoas, empresa, [this](const QString& p) {
            perguntas << p;
            return resposta;
        });
    }
    // Gives the text of the exception the call ends with, or an empty string when it returns
    // normally. Tests therefore read a non-empty result as a refusal.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    data::TQuery pessoas;
    registers::TEmpresaPessoa empresa;
    QStringList perguntas;
    // What the user is taken to answer to each question; false makes the check stop.
    bool resposta = true;
};

// Compared whole with what the service asks, so the line break counts too.
const QString kPerguntaNome =
    QString::fromUtf8("Já existe pessoa cadastrada com este NOME!\r\nDeseja Continuar?");
const QString kPerguntaDoc =
    QString::fromUtf8("Já existe pessoa cadastrada com este CPF/CNPJ!\r\nDeseja Continuar?");

} // namespace

// The two look-ups work as a chain: the first turns the returned name into the table's spelling,
// the second finds the code by that name and the state. Without a match the name is put in
// capitals except for its accented letters, and the code is 0: "Cacaulândia" gives "CACAULâNDIA"
// and 0.
TEST_F(ServicoPessoa, CityMatchingOnTheIbgeNames) {
    struct Caso {
        const char* retornado;
        const char* uf;
        const char* municipio;
        int codigo;
    } casos[] = {
        {"São Paulo", "SP", "SÃO PAULO", 3550308}, // "Ã" of the table is compared without its accent
        {"Bragança", "PA", "BRAGANÇA", 1501709},   // "Ç" too
        {"paragominas", "PA", "PARAGOMINAS", 1505502},
        {"São Paulo", "RJ", "SÃO PAULO", 0},     // the name exists, not in that state
        {"Cacaulândia", "RO", "CACAULâNDIA", 0}, // "Â" of the table is not: the returned name stays
        {"Santo Antônio do Içá", "AM", "SANTO ANTôNIO DO Içá", 0}, // "Ô" neither
        {"Cidade Que Não Existe", "PA", "CIDADE QUE NãO EXISTE", 0},
    };
    for (const Caso& c : casos) {
        // The code is searched with the name just found, not with the returned one, as the
        // service's users would store it.
        const QString municipio = registers::MunicipioCorrespondente(*conn, QString::fromUtf8(c.retornado));
        EXPECT_EQ(municipio, QString::fromUtf8(c.municipio)) << c.retornado;
        EXPECT_EQ(registers::CodigoCidade(*conn, municipio, c.uf), c.codigo) << c.retornado;
    }
}

// The kind of street and its name are joined by a blank, the texts are put in capitals, and the
// city code, which the answer does not carry, is found from city and state: "São Paulo" and "sp"
// lead to 3550308.
TEST_F(ServicoPessoa, AddressFromAPostalCodeAnswer) {
    pessoas.Locate("CODIGO", 2);
    // The fields are written into the current row, so it has to be the right one and in edit state
    // first.
    pessoas.Edit();
    TServicoPessoa(sessao).AplicaEndereco(pessoas,
                                          {"Rua", "das Flores", "Centro", "apto 2", "São Paulo", "sp"});
    EXPECT_EQ(pessoas.FieldByName("ENDERECO").AsString(), "RUA DAS FLORES");
    EXPECT_EQ(pessoas.FieldByName("BAIRRO").AsString(), "CENTRO");
    EXPECT_EQ(pessoas.FieldByName("COMPLEMENTO").AsString(), "APTO 2");
    EXPECT_EQ(pessoas.FieldByName("MUNICIPIO").AsString(), QString::fromUtf8("SÃO PAULO"));
    EXPECT_EQ(pessoas.FieldByName("UF").AsString(), "SP");
    EXPECT_EQ(pessoas.FieldByName("CODMUN").AsInteger(), 3550308);
}

TEST_F(ServicoPessoa, CompanyFromACnpjAnswerAndTheRegistry) {
    Nova("", "");
    // A new person starts as a physical one, so the kind is switched before a company's data is
    // applied.
    pessoas.FieldByName("TIPO").SetAsString(registers::kJuridica);
    TServicoPessoa(sessao).AplicaCNPJ(pessoas, {"Loja Modelo Ltda", "  ", "Rua Um", "10", "Centro",
                                                "Bragança", "pa", "68.600-000", "loja@modelo.com.br"});
    EXPECT_EQ(pessoas.FieldByName("RAZAO").AsString(), "LOJA MODELO LTDA");
    EXPECT_EQ(pessoas.FieldByName("FANTASIA").AsString(), "LOJA MODELO LTDA"); // blank trade name: the name
    // Of the postal code the digits alone are kept: 68.600-000 becomes 68600000. The state
    // registration below is treated the same way.
    EXPECT_EQ(pessoas.FieldByName("CEP").AsString(), "68600000");
    EXPECT_EQ(pessoas.FieldByName("EMAIL1").AsString(), "LOJA@MODELO.COM.BR");
    EXPECT_EQ(pessoas.FieldByName("MUNICIPIO").AsString(), QString::fromUtf8("BRAGANÇA"));
    EXPECT_EQ(pessoas.FieldByName("CODMUN").AsInteger(), 1501709);
    TServicoPessoa::AplicaIE(pessoas, {"15.123.456-7", "NORMAL"});
    EXPECT_EQ(pessoas.FieldByName("IE").AsString(), "151234567");
    EXPECT_EQ(pessoas.FieldByName("REGIME_TRIBUTARIO").AsString(), "NORMAL");
    TServicoPessoa::AplicaIE(pessoas, {"1", "SIMPLES NACIONAL"});
    // The registry's longer name is stored as the short value that new persons also carry.
    EXPECT_EQ(pessoas.FieldByName("REGIME_TRIBUTARIO").AsString(), "SIMPLES");
    // Cancelling takes the query out of insert state, which is the condition the next call depends
    // on.
    pessoas.Cancel();
    TServicoPessoa::AplicaIE(pessoas, {"999", "NORMAL"}); // a browsing row is left alone
    EXPECT_NE(pessoas.FieldByName("IE").AsString(), "999");
}

// The zero document keeps the document check quiet, so any question here comes from the name.
TEST_F(ServicoPessoa, DuplicateNameAsksExactlyAndAcrossCompanies) {
    Nova("MARIA DA SILVA", "000.000.000-00"); // the other one is of company 2
    EXPECT_TRUE(Confere().Seguir);
    EXPECT_EQ(perguntas, QStringList{kPerguntaNome});
    resposta = false;
    const registers::TConferenciaPessoa r = Confere();
    EXPECT_FALSE(r.Seguir);
    // A "no" from the user stops the save without a message, unlike a failed check, which brings
    // one.
    EXPECT_TRUE(r.Mensagem.isEmpty());
    pessoas.FieldByName("RAZAO").SetAsString("Maria da Silva"); // another case is another name
    EXPECT_TRUE(Confere().Seguir);
    EXPECT_TRUE(perguntas.isEmpty());
}

// The setting decides what a repeated document does: "S" throws and names the person who has it,
// "N" asks and follows the answer.
TEST_F(ServicoPessoa, DuplicateDocumentRefusedOrAskedByTheCompanySetting) {
    Nova("JOANA", "529.982.247-25");
    empresa.BloquearCpf = "S";
    EXPECT_EQ(Erro([this] { Confere(); }),
              QString::fromUtf8("Já existe pessoa cadastrada com este CPF/CNPJ!\r\nMARIA DA SILVA"));
    empresa.BloquearCpf = "N";
    EXPECT_TRUE(Confere().Seguir);
    EXPECT_EQ(perguntas, QStringList{kPerguntaDoc});
    resposta = false;
    EXPECT_FALSE(Confere().Seguir);
    // the same digits stored without the punctuation are the same person
    Exec("UPDATE PESSOA SET CNPJ = '52998224725' WHERE CODIGO = 2");
    resposta = true;
    EXPECT_TRUE(Confere().Seguir);
    EXPECT_EQ(perguntas, QStringList{kPerguntaDoc});
    // The punctuation is ignored on both sides: the stored value has none here, the one searched
    // has.
    EXPECT_EQ(TServicoPessoa(sessao).PessoaDoDocumento("529.982.247-25"), 2);
    // The second argument is a code to leave out. Person 2 is the one holding the document, so
    // nobody remains and the result is empty; this keeps a person from being a duplicate of
    // itself.
    EXPECT_EQ(TServicoPessoa(sessao).PessoaDoDocumento("52998224725", 2), std::nullopt);
    // the all-zero document stands for none: no duplicate, no CPF check
    Exec("UPDATE PESSOA SET CNPJ = '000.000.000-00' WHERE CODIGO = 2");
    pessoas.FieldByName("CNPJ").SetAsString("000.000.000-00");
    EXPECT_TRUE(Confere().Seguir);
    EXPECT_TRUE(perguntas.isEmpty());
}

// A person made on a role's tab of the list takes that role: the suppliers' tab makes a supplier.
TEST_F(ServicoPessoa, ANewPersonTakesTheRoleOfTheTabItWasMadeOn) {
    const struct {
        int papel;
        const char* esperado; // CLI FUN FORN ADM PARC
    } casos[] = {{0, "SNNNN"}, {1, "NSNNN"}, {2, "NNSNN"}, {3, "NNNSN"}, {4, "NNNNS"}, {5, "SNNNN"}};
    // A role sets one of the five columns and leaves the others empty or "N", which read alike
    // here. Role 2 gives "NNSNN", a supplier; 5, beyond the five columns, falls back to a customer
    // like 0.
    for (const auto& c : casos) {
        pessoas.Append();
        TServicoPessoa::PreencheNovaPessoa(pessoas, empresa, 10, c.papel);
        QString papeis;
        for (const char* col : {"CLI", "FUN", "FORN", "ADM", "PARC"})
            papeis += pessoas.FieldByName(QLatin1String(col)).AsString().isEmpty()
                          ? QStringLiteral("N")
                          : pessoas.FieldByName(QLatin1String(col)).AsString();
        EXPECT_EQ(papeis, QLatin1String(c.esperado)) << c.papel;
        // Nothing is stored, so the same code 10 can serve each round.
        pessoas.Cancel();
    }
}

// Each case spoils one column of an otherwise complete person, so the message tells which check
// stopped it. For the city, 0 and null both count as missing.
TEST_F(ServicoPessoa, SaveChecksInTheirOrder) {
    struct Caso {
        const char* coluna;
        QVariant valor;
        // Empty where the result names no column to focus.
        const char* foco;
        const char* mensagem;
    } casos[] = {
        {"TIPO", QString(), "TIPO", "Digite o Tipo de Pessoa!"},
        {"RAZAO", QString("  "), "RAZAO", "Digite o NOME!"},
        {"ISENTO", QString(), "", "Informe o Tipo de Contribuinte!"},
        {"REGIME_TRIBUTARIO", QString(), "REGIME_TRIBUTARIO", "Informe o Regime Tributário da Pessoa!"},
        {"CODMUN", 0, "CODMUN", "Informe a cidade do cliente!"},
        {"CODMUN", QVariant(), "CODMUN", "Informe a cidade do cliente!"},
    };
    for (const Caso& c : casos) {
        // Without a document the CPF check has nothing to refuse and cannot hide the case's own
        // message.
        Nova("JOANA", "");
        pessoas.FieldByName(QLatin1String(c.coluna)).SetValue(c.valor);
        const registers::TConferenciaPessoa r = Confere();
        EXPECT_FALSE(r.Seguir) << c.coluna;
        EXPECT_EQ(r.Coluna, QLatin1String(c.foco)) << c.coluna;
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem)) << c.coluna;
        pessoas.Cancel();
    }
    // a city of another state is refused, naming both; one of the person's state passes
    Nova("JOANA", "");
    pessoas.FieldByName("CODMUN").SetAsInteger(3106200); // BELO HORIZONTE - MG, the UF PA
    const registers::TConferenciaPessoa cidade = Confere();
    EXPECT_FALSE(cidade.Seguir);
    EXPECT_EQ(cidade.Coluna, "CODMUN");
    // The state belonging to the code is compared with the person's own, and the message gives
    // both.
    EXPECT_TRUE(cidade.Mensagem.contains(QString::fromUtf8("- MG não pertence à UF PA")))
        << cidade.Mensagem.toStdString();
    pessoas.FieldByName("CODMUN").SetAsInteger(1505502);
    EXPECT_TRUE(Confere().Seguir);
    pessoas.Cancel();
    // the documents: the validators' messages, in the kind of person's rules
    Nova("JOANA", "111.111.111-12");
    // Wrong documents arrive as exceptions, not as a result with a message. The check digits of
    // 111.111.111 are 11, so 12 is refused.
    EXPECT_FALSE(Erro([this] { Confere(); }).isEmpty());
    pessoas.FieldByName("TIPO").SetAsString(registers::kJuridica);
    // The zero CNPJ counts as none, so the outcomes below depend on the state registration alone.
    // "0", empty and blank mean there is none; "123" is taken as a number and refused.
    pessoas.FieldByName("CNPJ").SetAsString("00.000.000/0000-00");
    for (const char* ie : {"0", "", " "}) {
        pessoas.FieldByName("IE").SetAsString(QLatin1String(ie));
        EXPECT_TRUE(Confere().Seguir) << ie;
    }
    pessoas.FieldByName("IE").SetAsString("123");
    EXPECT_FALSE(Erro([this] { Confere(); }).isEmpty());
    // Cleared so that the CNPJ is what remains to fail. Its check digits are 81: 80 is refused and
    // 81 passes with the rest unchanged.
    pessoas.FieldByName("IE").SetAsString("");
    pessoas.FieldByName("CNPJ").SetAsString("11.222.333/0001-80");
    EXPECT_FALSE(Erro([this] { Confere(); }).isEmpty());
    pessoas.FieldByName("CNPJ").SetAsString("11.222.333/0001-81");
    EXPECT_TRUE(Confere().Seguir);
}

TEST_F(ServicoPessoa, SaveIsOneTransactionAndARefusedSaveKeepsTheRowOpen) {
    Nova("JOANA", "000.000.000-00");
    // A required column left null makes the save throw after the row was filled.
    pessoas.FieldByName("FANTASIA").Clear();
    EXPECT_EQ(Erro([this] { TServicoPessoa(sessao).Gravar(pessoas); }),
              QString::fromUtf8("O campo 'FANTASIA' deve ser informado."));
    // The row is still being inserted, so what was typed survives and the same row can be
    // corrected and saved again.
    EXPECT_EQ(pessoas.State(), data::TDataSetState::dsInsert);
    pessoas.FieldByName("FANTASIA").SetAsString("JO");
    TServicoPessoa(sessao).Gravar(pessoas);
    EXPECT_EQ(pessoas.State(), data::TDataSetState::dsBrowse);
    // A second connection sees committed data alone, so finding the row there shows that the save
    // ended its transaction. One null column would make the whole joined text null, so the
    // comparison also shows that the defaults were stored.
    data::TConnection outra("outra-pessoa");
    outra.SetParams(conn->Params());
    EXPECT_EQ(data::ExecScalar(outra,
                               "SELECT RAZAO || '|' || TIPO || '|' || ISENTO || '|' || REGIME_TRIBUTARIO || "
                               "'|' || CODMUN FROM PESSOA WHERE CODIGO = 10")
                  .toString(),
              QString::fromUtf8("JOANA|FÍSICA|2|SIMPLES|1505502"));
}

// The run goes through the persons by code and stores them one at a time, which is why those
// before the failure keep their new address. Person 4 is inactive and is not looked up.
TEST_F(ServicoPessoa, CepRefreshStopsAtAFailureKeepingWhatItCommitted) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CEP, ATIVO, ENDERECO) VALUES (3, 'SEM TROCA', '49000000', 'S', "
         "'R1')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CEP, ATIVO, ENDERECO) VALUES (4, 'INATIVO', '68625000', 'N', "
         "'R1')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CEP, ATIVO, ENDERECO) VALUES (5, 'ANA', '68625000', 'S', 'R1')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CEP, ATIVO, ENDERECO) VALUES (6, 'BIA', '01001000', 'S', 'R1')");
    Exec(
        "INSERT INTO PESSOA (CODIGO, RAZAO, CEP, ATIVO, ENDERECO) VALUES (7, 'CAIO', '68625000', 'S', 'R1')");
    Exec("UPDATE PESSOA SET CEP = '68625000' WHERE CODIGO IN (1, 2)");
    QStringList pedidos, linhas;
    // The run adds to the value passed in and does not reset it: 3 and two persons make 5, even
    // though the run ends in an exception.
    int alterados = 3; // counted since the screen was made
    const auto consulta = [&pedidos](const QString& cep) -> std::vector<registers::TEnderecoPessoa> {
        pedidos << cep;
        if (cep == "01001000") throw Exception("Erro HTTP 500 na consulta do CEP");
        // two addresses: the first rewrites the person
        return {{"Rua", "Um", "Centro", "", "Paragominas", "pa"},
                {"Rua", "Dois", "Norte", "", "Belém", "PA"}};
    };
    EXPECT_THROW(TServicoPessoa(sessao).AtualizaCEPs(
                     consulta, [&](const QString& l) { linhas << l; }, alterados),
                 std::exception);
    // code 1 and the CEP 49000000 are left alone; the run stops at BIA
    EXPECT_EQ(pedidos, (QStringList{"68625000", "68625000", "01001000"}));
    // A line is reported for a person that was rewritten; the one whose look-up failed gets none.
    // Persons 2 and 5 share a postal code and it was still requested twice.
    EXPECT_EQ(linhas, (QStringList{"MARIA DA SILVA - OK!", "ANA - OK!"}));
    EXPECT_EQ(alterados, 5);
    EXPECT_EQ(
        Sql("SELECT ENDERECO || '|' || BAIRRO || '|' || MUNICIPIO || '|' || UF || '|' || CODMUN || '|' || "
            "ATUALIZOU_CEP FROM PESSOA WHERE CODIGO = 5")
            .toString(),
        "RUA UM|CENTRO|PARAGOMINAS|PA|1505502|S");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA WHERE ATUALIZOU_CEP = 'S'").toInt(), 2);
    EXPECT_EQ(Sql("SELECT ENDERECO FROM PESSOA WHERE CODIGO = 3").toString(), "R1");
    // Has the same postal code as person 5, but comes after the failure and is not reached.
    EXPECT_EQ(Sql("SELECT ENDERECO FROM PESSOA WHERE CODIGO = 7").toString(), "R1");

    // one address is an answer too; an empty street keeps the street
    alterados = 0;
    Exec("UPDATE PESSOA SET CEP = '' WHERE CODIGO = 6");
    // The callback for the lines may be null.
    TServicoPessoa(sessao).AtualizaCEPs(
        [](const QString&) {
            return std::vector<registers::TEnderecoPessoa>{{"", "", "Sul", "", "Belém", "PA"}};
        },
        nullptr, alterados);
    // Persons 2 and 5 are counted again although the first run marked them, so the mark does not
    // keep a person out of a later run.
    EXPECT_EQ(alterados, 3); // 2, 5 and 7: 6 has no code to look up
    EXPECT_EQ(
        Sql("SELECT ENDERECO || '|' || MUNICIPIO || '|' || CODMUN FROM PESSOA WHERE CODIGO = 7").toString(),
        QString::fromUtf8("R1|BELéM|0"));
}

// The cost is measured by the database's count of rows read from the table, taken before and after
// the look-ups.
TEST_F(ServicoPessoa, ADocumentIsFoundByItsDigitsWithoutWalkingEveryPerson) {
    // 500 people before the one sought, each with a document of its own
    Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 500) DO BEGIN I = I + 1; "
         "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ) VALUES (100 + :I, 1, 'PESSOA ' || :I, "
         "LPAD(:I, 11, '0')); END END");
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ) VALUES (900, 1, 'FORNECEDOR', "
         "'11.222.333/0001-81')");
    // The counts keep growing with the connection's work, so the difference is what matters, and
    // this reading must come after the inserts.
    const QMap<QString, qint64> antes = test::LinhasLidas(conn->Database());
    EXPECT_EQ(TServicoPessoa(sessao).PessoaDoDocumento("11222333000181"), 900);
    EXPECT_EQ(TServicoPessoa(sessao).PessoaDoDocumento("11.222.333/0001-81", 900), std::nullopt);
    // by the digits' index each look-up reads the rows holding them, one here: not the 502 people
    EXPECT_LE(test::LinhasLidas(conn->Database()).value("PESSOA") - antes.value("PESSOA"), 2);
}
