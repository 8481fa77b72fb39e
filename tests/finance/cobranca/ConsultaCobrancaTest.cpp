/*
 * Tests the list form base through a small subclass over CBR_CONFIG. The subclass supplies the
 * query, table name, key field and order; the base opens the list, builds the search text, shows
 * or hides its buttons and calls FFormCadastro to add, alter or delete. A lambda takes the place
 * of the record dialog, changes the table itself and returns whether something changed and on
 * which key. The static translation of database errors is then checked on real failures.
 */
#include "core/servicos/ServicoFixture.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "finance/cobranca/screens/FrmDefaultConsulta.h"

#include <QLineEdit>
#include <QPushButton>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

// A list of the settings rows, its record dialog played by the test.
class TfrmListaTeste : public TfrmDefaultConsulta {
public:
    explicit TfrmListaTeste(data::TConnection* c) {
        qryDefault.SetConnection(c);
        // The condition 1 = 1 is there so that each search condition can be appended with AND,
        // without asking whether a WHERE exists.
        qryDefault.SetSQL("SELECT ID_EMPRESA, CNAB FROM CBR_CONFIG WHERE 1 = 1");
        registro.SetConnection(c);
        FTabelaNome = "CBR_CONFIG";
        FTabelaCpChave = "ID_EMPRESA";
        // The leading space matters: the order is joined straight onto the end of the last
        // condition.
        FSQLOrdem = " ORDER BY ID_EMPRESA";
    }
    // Serves as the record data set that Novo demands before it will call the record dialog.
    data::TQuery registro;
};

class ConsultaCobranca : public ServicoFixture {
protected:
    // Gives the text of the exception, or an empty string when nothing was thrown, so a missing
    // error fails the comparison with an expected message.
    QString Erro(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

} // namespace

TEST_F(ConsultaCobranca, ListSearchesAndFollowsTheRecordDialog) {
    TfrmListaTeste f(conn.get());
    EXPECT_EQ(f.btnNovo->text(), "F2 | Novo");
    EXPECT_EQ(f.btnDeletar->text(), "F4 | Cancelar");
    f.show();
    // The test does not open the query itself; showing the form does.
    ASSERT_TRUE(f.qryDefault.Active());
    EXPECT_TRUE(f.qryDefault.IsEmpty());
    EXPECT_FALSE(f.btnAlterar->isVisible()); // nothing to alter: the button is hidden
    EXPECT_FALSE(f.btnDeletar->isVisible());
    EXPECT_TRUE(f.btnNovo->isVisible());

    EXPECT_EQ(Erro([&] { f.Novo(); }),
              QString::fromUtf8("DataSet não foi assinalado no formulário de manutenção, favor corrigir!"));
    f.dtstabDefault = &f.registro;
    QList<std::pair<int, QVariant>> chamadas;
    // The operation is 0 for a new record, 1 for an alteration and 2 for a deletion. The returned
    // pair says whether the table changed and which key the list should go to.
    f.FFormCadastro = [&](int op, const QString& campo, const QVariant& chave) {
        EXPECT_EQ(campo, "ID_EMPRESA");
        chamadas.append({op, chave});
        if (op == 0) {
            // Row 3 is added together with row 2, which sorts ahead of it. Standing on 3
            // afterwards therefore proves a search by key and not a stop at the first row.
            Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, CNAB) VALUES (3, 'CNAB 400')");
            Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, CNAB) VALUES (2, 'CNAB 240')");
            return TRetornoCadastro{true, 3};
        }
        if (op == 2) Exec(QString("DELETE FROM CBR_CONFIG WHERE ID_EMPRESA = %1").arg(chave.toInt()));
        return TRetornoCadastro{op == 2, chave};
    };
    f.Novo();
    EXPECT_EQ(f.qryDefault.FieldByName("ID_EMPRESA").AsInteger(), 3); // located on the new row
    EXPECT_TRUE(f.btnAlterar->isVisible());
    f.btnAlterar->click();
    // One call came from Novo and one from the alter button; the second carries the key of the row
    // the list stood on.
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1], (std::pair<int, QVariant>{1, 3}));

    // the conditions follow the list's text, then the order
    f.FParamSelecao.Add("CNAB = 'CNAB 240'");
    f.Pesquisar();
    EXPECT_EQ(
        f.qryDefault.SQL(),
        "SELECT ID_EMPRESA, CNAB FROM CBR_CONFIG WHERE 1 = 1\n AND CNAB = 'CNAB 240' ORDER BY ID_EMPRESA");
    EXPECT_EQ(f.qryDefault.FieldByName("ID_EMPRESA").AsInteger(), 2);
    // The Delete key takes the same path as the delete button, with operation 2 and key 2. Row 3
    // remains in the table but the CNAB condition filters it out, so the list is empty.
    f.TeclaGrid(Qt::Key_Delete);
    EXPECT_TRUE(f.qryDefault.IsEmpty());
    EXPECT_FALSE(f.btnDeletar->isVisible());

    // Conditions accumulate: the CNAB one is still in force, and the unknown column makes the
    // database reject the whole query.
    f.FParamSelecao.Add("NAO_EXISTE = 1");
    EXPECT_TRUE(
        Erro([&] {
            f.Pesquisar();
        }).startsWith(QString::fromUtf8("Ocorreu o erro abaixo ao executar o processo escolhido.\n")));
}

TEST_F(ConsultaCobranca, UpdateErrorsGetTheirMessages) {
    Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA) VALUES (1)");
    auto mensagem = [&](const QString& sql) {
        try {
            Exec(sql);
        } catch (...) {
            // The translation works on an exception_ptr, and current_exception gives one only
            // while the outer catch is active, hence the try inside it.
            try {
                TfrmDefaultConsulta::TrataErroAtualizacao(std::current_exception());
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        }
        return QString();
    };
    EXPECT_EQ(mensagem("INSERT INTO CBR_CONFIG (ID_EMPRESA) VALUES (1)"), "Registro Duplicado!!!");
    // Remittance 9 does not exist, so the row breaks a foreign key.
    EXPECT_EQ(
        mensagem(
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS) VALUES (1, 9, 1)"),
        QString::fromUtf8("Chave Estrangeira não existe!!!"));
    EXPECT_TRUE(mensagem("INSERT INTO NAO_EXISTE VALUES (1)").startsWith("Error desconhecido \n"));
    // other errors pass as they are
    try {
        // Catching ECobranca below shows that the type survives along with the text.
        TfrmDefaultConsulta::TrataErroAtualizacao(std::make_exception_ptr(ECobranca("outro")));
    } catch (const ECobranca& e) {
        EXPECT_EQ(e.Message(), "outro");
    }
}
