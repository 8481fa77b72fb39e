/*
 * Checks that label layouts and their fields are saved, committed, listed and deleted through the
 * service, and that a refused save raises. A test fills a row in a query the service opened and
 * hands the same query back to be saved. The result is then read over a second connection, which
 * tells a committed row from one still pending on the session's own connection.
 */
#include "core/ServicoModelosEtiqueta.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;

namespace {

class ServicoModelosEtiqueta : public ServicoFixture {
protected:
    // What another connection reads: only committed rows.
    QVariant Confirmado(const QString& sql) {
        // The connection name is fixed, which works because the connection ends with the call. It
        // is declared before the query so that the query is destroyed first.
        data::TConnection outra("etiquetas_outra");
        outra.SetParams(conn->Params());
        outra.Open();
        data::TQuery q(&outra);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    // Fills the new row but does not save it: GravaModelo does that.
    void NovoModelo(data::TQuery& modelos, int codigo, const QString& descricao) {
        modelos.Append();
        modelos.FieldByName("CODIGO").SetAsInteger(codigo);
        modelos.FieldByName("DESCRICAO").SetAsString(descricao);
        modelos.FieldByName("LARGURA").SetAsFloat(40);
        modelos.FieldByName("MODELO").SetAsString("etqEpl2");
    }
    void NovoCampo(data::TQuery& campos, int codigo, int modelo, const char* descricao) {
        campos.Append();
        campos.FieldByName("CODIGO").SetAsInteger(codigo);
        campos.FieldByName("FK_ETIQUETAS").SetAsInteger(modelo);
        campos.FieldByName("DESCRICAO").SetAsString(QString::fromUtf8(descricao));
    }
};

TEST_F(ServicoModelosEtiqueta, LayoutsAndFieldsAreSavedCommittedAndReadBack) {
    core::TServicoModelosEtiqueta s(sessao);
    data::TQuery modelos;
    s.AbreModelos(modelos);
    // Counted first because the database may already hold layouts; the later check adds 2 to this.
    const int antes = modelos.RecordCount();
    NovoModelo(modelos, 9, "GONDOLA");
    s.GravaModelo(modelos);
    // Saved after 9 although its code is lower, so finding 9 last and 8 before it cannot come from
    // the order of insertion.
    NovoModelo(modelos, 8, "PRATELEIRA");
    s.GravaModelo(modelos);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(
        Confirmado("SELECT DESCRICAO || '/' || LARGURA || '/' || MODELO FROM ETIQUETAS WHERE CODIGO = 9")
            .toString(),
        "GONDOLA/40.00/etqEpl2");

    data::TQuery lidos;
    s.AbreModelos(lidos);
    ASSERT_EQ(lidos.RecordCount(), antes + 2);
    lidos.Last();
    EXPECT_EQ(lidos.FieldByName("CODIGO").AsInteger(), 9); // by code
    lidos.Prior();
    EXPECT_EQ(lidos.FieldByName("DESCRICAO").AsString(), "PRATELEIRA");

    // an edit saves in place
    lidos.Edit();
    lidos.FieldByName("DESCRICAO").SetAsString("PRATELEIRA ALTA");
    s.GravaModelo(lidos);
    EXPECT_EQ(Confirmado("SELECT DESCRICAO FROM ETIQUETAS WHERE CODIGO = 8").toString(), "PRATELEIRA ALTA");

    data::TQuery campos;
    s.AbreCampos(campos, 9);
    EXPECT_TRUE(campos.IsEmpty());
    NovoCampo(campos, 21, 9, "PREÇO");
    s.GravaCampo(campos);
    NovoCampo(campos, 20, 9, "CÓDIGO");
    s.GravaCampo(campos);
    // The query was opened for layout 9, yet this row names layout 8: the field must be stored
    // under the layout in its own FK_ETIQUETAS.
    NovoCampo(campos, 22, 8, "GRUPO");
    s.GravaCampo(campos);

    data::TQuery doModelo;
    s.AbreCampos(doModelo, 9);
    ASSERT_EQ(doModelo.RecordCount(), 2); // the other layout's field stays out
    EXPECT_EQ(doModelo.FieldByName("DESCRICAO").AsString(), "CÓDIGO");
    // No layout has code 0, so the list comes back empty instead of showing the fields of all
    // layouts.
    s.AbreCampos(doModelo, 0);
    EXPECT_TRUE(doModelo.IsEmpty());

    s.AbreCampos(doModelo, 9);
    // Deletes the row the query stands on. Freshly opened, that is field 20, so 21 is what
    // remains.
    s.ExcluiCampo(doModelo);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Confirmado("SELECT LIST(CODIGO) FROM ETIQUETA_CAMPOS WHERE FK_ETIQUETAS = 9").toString(), "21");
}

TEST_F(ServicoModelosEtiqueta, ARefusedLayoutRaisesAndLeavesNoUnitOfWorkOpen) {
    core::TServicoModelosEtiqueta s(sessao);
    data::TQuery modelos;
    s.AbreModelos(modelos);
    NovoModelo(modelos, 5, "GONDOLA");
    s.GravaModelo(modelos);
    NovoModelo(modelos, 5, "REPETIDA"); // the code is taken
    EXPECT_THROW(s.GravaModelo(modelos), Exception);
    EXPECT_FALSE(conn->InTransaction());
    // LIST joins the descriptions of all rows with code 5, so a second row would show up beside
    // GONDOLA.
    EXPECT_EQ(Confirmado("SELECT LIST(DESCRICAO) FROM ETIQUETAS WHERE CODIGO = 5").toString(), "GONDOLA");
}

} // namespace
