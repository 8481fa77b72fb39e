/*
 * Checks the fiscal services directly against the test database: the IBPT import, which replaces
 * the whole table or leaves it alone, and the tax rules by NCM, with their saving, code lookup and
 * CFOP check. SetUp stores one company in PA and four CFOPs, and the expected results depend on
 * that state and on the company's USAR_TRIB_TODAS_EMP flag. Results are mostly read back with
 * plain SQL, so that a service is not checked through itself. The last test covers a fixed table
 * of rates and needs no database.
 */
#include "core/servicos/ServicoFixture.h"
#include "registers/fiscais/ServicoIBPT.h"
#include "registers/fiscais/ServicoTribNcm.h"
#include "support/Paths.h"
#include "support/QtPrinters.h"

using namespace qelt;
using registers::TChaveTribNcm;
using registers::TServicoTribNcm;
using registers::TTabelaCodigo;

namespace {
QString fixtureFiscal(const QString& nome) {
    return test::SourceDir() + "/tests/fiscal/ibpt/fixtures/" + nome;
}
} // namespace

class ServicoFiscaisTest : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, USAR_TRIB_TODAS_EMP) VALUES (1, 'LOJA', 'PA', 'N')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO) VALUES (5102, 'Venda', 'S', 'I')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO) VALUES (6102, 'Venda fora', 'S', 'E')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO) VALUES (1102, 'Compra', 'E', 'I')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO, OPERACAO) VALUES (2102, 'Compra fora', 'E', 'E')");
    }
    // Reads the fixture and hands it to the service, returning the number of rows written. It uses
    // EXPECT because the ASSERT macros return without a value and cannot stand in a function that
    // returns int.
    int Importa(const QString& arquivo, const std::function<void(int, int)>& progresso = {}) {
        registers::TLeitorIBPT l;
        EXPECT_TRUE(l.AbrirTabela(fixtureFiscal(arquivo)));
        return registers::TServicoIBPT(sessao).Importa(l, progresso);
    }
    QStringList Codigos() {
        QStringList r;
        data::TQuery q(conn.get());
        q.SetSQL("SELECT CODIGO FROM IBPT ORDER BY CODIGO");
        for (q.Open(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }
    // Finds the index through the primary key constraint, so the test does not depend on the
    // index's name. RDB$STATISTICS is its stored selectivity, which Firebird does not refresh by
    // itself as rows are inserted.
    double SeletividadeChave() {
        return Sql("SELECT i.RDB$STATISTICS FROM RDB$INDICES i JOIN RDB$RELATION_CONSTRAINTS c ON "
                   "c.RDB$INDEX_NAME = i.RDB$INDEX_NAME WHERE c.RDB$RELATION_NAME = 'IBPT' AND "
                   "c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
            .toDouble();
    }
    // Builds a complete rule: each column starts at 0 and the text columns are then overwritten,
    // so the loop has to come first. Callers vary ALIQ_ICMS to tell one saved rule from another.
    QVariantMap Regra(double aliq) {
        QVariantMap v;
        for (const QString& c : TServicoTribNcm::Colunas())
            v.insert(c, 0);
        v["CSTICMS"] = "00";
        v["CSOSN"] = "102";
        v["CSTE"] = "50";
        v["CSTS"] = "01";
        v["CSTIPI"] = "";
        v["ANP"] = "0";
        v["TRIBUTACAO_MONOFASICA"] = "N";
        v["VENDA_PDV"] = "N";
        v["ALIQ_ICMS"] = aliq;
        return v;
    }
};

TEST_F(ServicoFiscaisTest, ImportacaoSubstituiATabela) {
    // the empty template's key index selects nothing until its statistics are recomputed
    ASSERT_EQ(SeletividadeChave(), 0.0);
    EXPECT_EQ(Importa("PA.csv"), 4); // placeholder + 3 NCMs; the service code and the second ex dropped
    EXPECT_EQ(Codigos(), (QStringList{"00000000", "01012100", "22021000", "33051000"}));
    // COALESCE is needed because a null joined with || makes the whole text null. The empty EX
    // shows as the two bars between 17 and 0.
    EXPECT_EQ(
        Sql("SELECT DESCRICAO || '|' || NACIONALFEDERAL || '|' || ESTADUAL || '|' || COALESCE(EX, '') || '|' "
            "|| TIPO || '|' "
            "|| VIGENCIAINICIO || '|' || VIGENCIAFIM || '|' || CHAVE || '|' || VERSAO FROM IBPT "
            "WHERE CODIGO = '22021000'")
            .toString(),
        QString::fromUtf8("Águas minerais e águas gaseificadas, adicionadas de açúcar|13,45|17||0|20/11/2026|"
                          "31/01/2027|A1B2C3|26.2.A"));
    EXPECT_EQ(Sql("SELECT DESCRICAO || '|' || NACIONALFEDERAL || '|' || MUNICIPAL || '|' || FONTE FROM IBPT "
                  "WHERE CODIGO = '00000000'")
                  .toString(),
              "DIVERSOS|0|0|IBPT/empresometro.com.br");
    // The rate is kept as text with a comma and without trailing zeros: 4.20 in the file becomes
    // "4,2".
    EXPECT_EQ(Sql("SELECT NACIONALFEDERAL FROM IBPT WHERE CODIGO = '01012100'").toString(), "4,2");
    // the key's index plans from the rows written: the server's selectivity is 1 / the distinct
    // keys its entries hold, at least these 4 (entries of deleted rows not yet collected add more)
    EXPECT_GT(SeletividadeChave(), 0.0);
    // With four distinct keys the selectivity is at most 1/4; the small margin absorbs the
    // column's floating-point rounding.
    EXPECT_LE(SeletividadeChave(), 1.0 / 4 + 1e-6);

    // The second import removes what SP.csv lacks (01012100 and 33051000) and replaces what both
    // have: the state rate of 22021000 goes from 17 to 12.
    EXPECT_EQ(Importa("SP.csv"), 3);
    EXPECT_EQ(Codigos(), (QStringList{"00000000", "22021000", "94036000"}));
    EXPECT_EQ(Sql("SELECT ESTADUAL FROM IBPT WHERE CODIGO = '22021000'").toString(), "12");
}

TEST_F(ServicoFiscaisTest, FalhaNoMeioDaImportacaoPreservaATabelaAnterior) {
    Importa("PA.csv");
    // SP.csv gives 3 rows, so throwing at 2 interrupts the work before its end. The exception has
    // to reach the caller, and the PA codes have to be back, deletion included.
    EXPECT_THROW(Importa("SP.csv",
                         [](int feitos, int) {
                             if (feitos == 2) throw Exception("falha forçada");
                         }),
                 Exception);
    EXPECT_EQ(Codigos(), (QStringList{"00000000", "01012100", "22021000", "33051000"}));
    // A file without items leaves the table as it is.
    registers::TLeitorIBPT vazio;
    vazio.AbrirConteudo("codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                        "vigenciainicio;vigenciafim;chave;versao;fonte\n");
    // Zero items returns 0 before anything is deleted; otherwise a file with just a header would
    // empty the table.
    EXPECT_EQ(registers::TServicoIBPT(sessao).Importa(vazio), 0);
    EXPECT_EQ(Codigos().size(), 4);
    EXPECT_TRUE(registers::TServicoIBPT(sessao).ExisteNcm("33051000"));
    // The whole code has to match: 3305 is a prefix of a stored NCM, not an NCM in the table.
    EXPECT_FALSE(registers::TServicoIBPT(sessao).ExisteNcm("3305"));
}

TEST_F(ServicoFiscaisTest, GravaComoInclusaoEAlteracaoPorEmpresaOuTodas) {
    TServicoTribNcm s(sessao);
    const TChaveTribNcm chave{"22021000", "PA", "PA", 5102};
    EXPECT_EQ(s.EmpresaRegra(), 1);
    // Grava returns true when it inserts and false when it updates. The second call has the same
    // key, so the table keeps one row, now at 12.
    EXPECT_TRUE(s.Grava(chave, Regra(17)));
    EXPECT_FALSE(s.Grava(chave, Regra(12)));
    EXPECT_EQ(Sql("SELECT COUNT(*) || '|' || MAX(EMPRESA) || '|' || MAX(ISSQN) FROM TB_TRIBNCM").toString(),
              "1|1|0.0000");
    EXPECT_DOUBLE_EQ(Sql("SELECT ALIQ_ICMS FROM TB_TRIBNCM").toDouble(), 12);
    ASSERT_TRUE(s.Le(chave).has_value());

    // The flag changes after the service was created, and the same object answers 0 on the next
    // call: the setting is read when needed, not kept from construction.
    Exec("UPDATE EMPRESA SET USAR_TRIB_TODAS_EMP = 'S'");
    EXPECT_EQ(s.EmpresaRegra(), 0);
    EXPECT_FALSE(s.Le(chave).has_value()); // the company's rule is not a shared one
    EXPECT_TRUE(s.Grava(chave, Regra(25)));
    EXPECT_DOUBLE_EQ(s.Le(chave)->value("ALIQ_ICMS").toDouble(), 25);
    // The same key now has two rows, the company's own and the shared one; switching the flag
    // picks between them without deleting either.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TB_TRIBNCM").toInt(), 2);
}

TEST_F(ServicoFiscaisTest, UmaRegraPdvPorOperacao) {
    TServicoTribNcm s(sessao);
    EXPECT_FALSE(s.PdvOcupado("22021000", "PA", "PA"));
    QVariantMap r = Regra(17);
    r["VENDA_PDV"] = "S";
    s.Grava({"22021000", "PA", "PA", 5102}, r);
    // The question leaves the CFOP out: one PDV rule for this NCM, origin and destination takes
    // the place whatever its CFOP. Another destination is still free.
    EXPECT_TRUE(s.PdvOcupado("22021000", "PA", "PA"));
    EXPECT_FALSE(s.PdvOcupado("22021000", "PA", "SP"));
}

TEST_F(ServicoFiscaisTest, ResolveCodigosPeloTextoCombinado) {
    TServicoTribNcm s(sessao);
    const struct {
        TTabelaCodigo tabela;
        QString texto, eOuS, codigo;
    } casos[] = {
        {TTabelaCodigo::CstIcms, "20", {}, "20"},
        {TTabelaCodigo::CstIcms, "6", {}, "60"}, // one digit: the first code holding it
        {TTabelaCodigo::CstIcms, "Isenta", {}, "30"},
        {TTabelaCodigo::CstIcms, "isenta", {}, ""}, // CST ICMS is matched as stored
        {TTabelaCodigo::CstIcms, "%", {}, ""},      // literal, not a pattern
        {TTabelaCodigo::Csosn, "102", {}, "102"},
        {TTabelaCodigo::Csosn, "sem permissão", {}, "102"},
        {TTabelaCodigo::PisCofinsSaida, "01", {}, "01"},
        {TTabelaCodigo::PisCofinsEntrada, "01", {}, ""},
    };
    // An empty expected code means no match. In the other branch ASSERT is needed, because the
    // result is dereferenced on the next line and an empty optional has no value.
    for (const auto& c : casos) {
        const auto r = s.Resolve(c.tabela, c.texto, c.eOuS);
        if (c.codigo.isEmpty()) {
            EXPECT_FALSE(r) << c.texto.toStdString();
        } else {
            ASSERT_TRUE(r) << c.texto.toStdString();
            EXPECT_EQ(r->Codigo, c.codigo) << c.texto.toStdString();
        }
    }
    const auto vinte = s.Resolve(TTabelaCodigo::CstIcms, "20");
    // Texto is the combined form, code, dash and description, not the text that was typed.
    EXPECT_EQ(vinte->Texto, QString::fromUtf8("20 - Com redução de base de cálculo"));
}

TEST_F(ServicoFiscaisTest, ConfereCfopDaOperacao) {
    TServicoTribNcm s(sessao);
    using F = registers::TChecagemCfop;
    // The last two columns are what the service reports about the route, judged from the company's
    // state. With PA as home, PA to SP is outgoing ("S", "E"), SP to PA incoming ("E", "E"), and a
    // route inside one state leaves the direction open ("ES", "I"). The CFOP is then compared with
    // that: on PA to SP, 2102 fails for its direction, while 5102 has the right direction and
    // fails for being internal.
    const struct {
        QString origem, destino, cfop, mensagem;
        F::TFoco foco;
        QString eOuS, estInt;
    } casos[] = {
        {"PA", "PA", "5102", "", F::Pesquisar, "ES", "I"},
        {"PA", "PA", "6102", "Operação Estadual para CFOP Interestadual!", F::Cfop, "ES", "I"},
        {"SP", "SP", "5102", "Não é possível buscar operação interna com estado diferente de emissão!",
         F::Origem, "ES", "I"},
        {"PA", "PA", "9999", "CFOP NÃO ENCONTRADO!", F::Fica, "ES", "I"},
        {"PA", "SP", "6102", "", F::Pesquisar, "S", "E"}, // an interstate sale passes
        {"SP", "PA", "2102", "", F::Pesquisar, "E", "E"}, // an interstate purchase passes
        {"PA", "SP", "2102", "Operação de saida e CFOP de Entrada!", F::Cfop, "S", "E"},
        {"SP", "PA", "6102", "Operação de entrada e CFOP de Saída!", F::Cfop, "E", "E"},
        {"PA", "SP", "5102", "Operação Interestadual para CFOP Estadual!", F::Cfop, "S", "E"},
        {"SP", "RJ", "5102", "", F::Pesquisar, "ES", "E"}, // neither side is ours: either direction
        {"PA", "SP", "9999", "CFOP NÃO ENCONTRADO!", F::Fica, "S", "E"},
    };
    for (const auto& c : casos) {
        QString eOuS, estInt;
        const auto r = s.ConfereCfop(c.origem, c.destino, c.cfop, eOuS, estInt);
        EXPECT_EQ(r.Mensagem, c.mensagem) << (c.origem + c.destino + c.cfop).toStdString();
        // The focus is compared for refusals alone, where the screen has to know which field to
        // return to.
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.Foco, c.foco) << c.cfop.toStdString();
        }
        // Direction and scope are filled even when the CFOP is refused or unknown, so they are
        // checked in each case.
        EXPECT_EQ(eOuS, c.eOuS) << (c.origem + c.destino).toStdString();
        EXPECT_EQ(estInt, c.estInt);
    }
    QString a, b;
    // A CFOP that is not a number raises an exception; it is not reported as a message like the
    // unknown 9999.
    EXPECT_THROW(s.ConfereCfop("PA", "PA", "51x2", a, b), Exception);
}

// The pairs are fixed texts, looked up in both directions. The reduction is the share of the rate
// that remains: 12 / 25 gives 48,00. Computing it would not reproduce the list, since 12 / 17 is
// 70.588 and appears as 70,58 while 7 / 17 is 41.176 and appears as 41,18. A pair outside the list
// gives an empty text.
TEST(TabelaReducao, ReducaoEAliquotaReduzida) {
    const struct {
        const char *aliq, *reduzida, *reducao;
    } casos[] = {{"25", "12", "48,00"},
                 {"25", "7", "28,00"},
                 {"17", "12", "70,58"},
                 {"17", "7", "41,18"},
                 {"12", "7", "58,33"}};
    for (const auto& c : casos) {
        EXPECT_EQ(TServicoTribNcm::ReducaoDaAliquota(c.aliq, c.reduzida), c.reducao);
        EXPECT_EQ(TServicoTribNcm::AliquotaDaReducao(c.aliq, c.reducao), c.reduzida);
    }
    EXPECT_EQ(TServicoTribNcm::ReducaoDaAliquota("18", "12"), "");
    EXPECT_EQ(TServicoTribNcm::AliquotaDaReducao("12", "10,00"), "");
    EXPECT_EQ(TServicoTribNcm::ReducaoDaAliquota("17,00", "7"), ""); // exact texts only
}
