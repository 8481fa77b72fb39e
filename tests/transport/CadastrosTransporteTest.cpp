// The vehicle register with its trailers and the three CT-e party registers.
#include "TransporteFixture.h"

#include "platform/brasil/Documentos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

using namespace qelt;
using namespace qelt::transport;

namespace {

// Drives the register screens as a user does: opens them by menu key, types into the editors by
// column name, saves, and compares the last message shown and the stored row. A refused save
// leaves the screen in editing, so NaLista tells whether Gravar went through. Each step builds on
// the rows saved before it, so the order inside a test matters. Trailers are edited in a modal
// dialog, which the tests reach through a handler installed before the key or click that opens it.
class CadastrosTransporte : public TransporteFixture {
protected:
    // ASSERT_NE returns from this helper only: with an editor missing, the test is marked failed
    // but the caller goes on to its next step.
    static void Preenche(registers::TTelaCadastro& t, const QString& campo, const QString& valor) {
        auto* ed = qobject_cast<QLineEdit*>(t.Editor(campo));
        ASSERT_NE(ed, nullptr) << campo.toStdString();
        ed->setText(valor);
    }
    // Gives empty text when nothing was shown, since back() on an empty list is undefined. The
    // list is not cleared between saves, so a save that shows nothing leaves the earlier message
    // here.
    QString Ultima() const {
        return messages.script.shown.empty() ? QString() : messages.script.shown.back().text;
    }
};

// The three party registers go through the same steps and differ in these strings alone.
struct TCasoParte {
    const char* menu;
    const char* titulo;
    const char* tabela;
    const char* extra; // FANTASIA or ISUF
};

TEST_F(CadastrosTransporte, EachPartyRegisterChecksAddsEditsAndSearches) {
    const TCasoParte casos[] = {{"MnRemetente", "Remetente", "CTE_REMETENTE", "FANTASIA"},
                                {"MnDestinatario", "Destinatário", "CTE_DESTINATARIO", "ISUF"},
                                {"MnTomador", "Tomador de Serviço", "CTE_TOMADOR", "FANTASIA"}};
    for (const TCasoParte& c : casos) {
        SCOPED_TRACE(c.menu);
        // another company's party stays out of the list
        Exec(
            QString(
                "INSERT INTO %1 (CODIGO, EMPRESA, NOME, CNPJ) VALUES (900, 2, 'DA FILIAL', '11222333000181')")
                .arg(c.tabela));
        auto* t = AbreTransporte(c.menu);
        ASSERT_TRUE(t);
        EXPECT_EQ(dados->aMenu, c.menu) << "the rights are read under the menu key";
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(c.titulo));
        // Row 900 of company 2 is already in the table, so a count of 0 shows the filter by
        // company at work.
        EXPECT_EQ(t->Lista().RecordCount(), 0);

        t->Novo();
        ASSERT_FALSE(t->NaLista());
        EXPECT_EQ(t->Lista().FieldByName("COD_PAIS").AsInteger(), 1058);
        EXPECT_EQ(qobject_cast<QLineEdit*>(t->Editor("UF"))->text(), "PA") << "the company's state";
        // A valid number goes in first, so that the name, three spaces that count as blank, is
        // what fails.
        Preenche(*t, "CNPJ", "11.222.333/0001-81");
        Preenche(*t, "NOME", "   ");
        t->Gravar();
        EXPECT_EQ(Ultima(), "Digite o Nome!");
        Preenche(*t, "NOME", "CLIENTE CARGA LTDA");
        // The last digit changed from 1 to 0 breaks the check digits.
        Preenche(*t, "CNPJ", "11.222.333/0001-80");
        t->Gravar();
        // The expected text comes from the validator itself, so the check after it makes sure that
        // it is a real message and not an empty string.
        EXPECT_EQ(Ultima(), br::ValidarDocCNPJouCPF("11.222.333/0001-80"));
        EXPECT_FALSE(Ultima().isEmpty());
        Preenche(*t, "CNPJ", "");
        t->Gravar();
        EXPECT_EQ(Ultima(), "Digite o CPF/CNPJ!");
        Preenche(*t, "CNPJ", "11.222.333/0001-81");
        Preenche(*t, "IE", "123");
        t->Gravar();
        // The state registration is checked by the rules of the row's state, here the PA the
        // screen proposed.
        EXPECT_EQ(Ultima(), br::ValidarDocIE("123", "PA"));
        EXPECT_FALSE(Ultima().isEmpty());
        ASSERT_FALSE(t->NaLista()) << "nothing saved while a check fails";
        Preenche(*t, "IE", "isento");
        Preenche(*t, c.extra, "X");
        Preenche(*t, "FONE", "(91) 3333-4444");
        Preenche(*t, "CEP", "68625-000");
        t->Gravar();
        ASSERT_TRUE(t->NaLista()) << Ultima().toStdString();
        // The company filter leaves row 900 out, and company 1 has a single row at this point, so
        // the query can give only the new code.
        const int codigo = Sql(QString("SELECT CODIGO FROM %1 WHERE EMPRESA = 1").arg(c.tabela)).toInt();
        EXPECT_GT(codigo, 0);
        // Punctuation is dropped, "(91) 3333-4444" becoming 9133334444, and "isento" is put in
        // capitals. Nothing here typed COD_CIDADE, which is filled in without the user.
        EXPECT_EQ(
            Sql(QString("SELECT CNPJ || '|' || IE || '|' || FONE || '|' || CEP || '|' || COD_CIDADE FROM %1 "
                        "WHERE CODIGO = :C")
                    .arg(c.tabela),
                {{"C", codigo}})
                .toString(),
            "11222333000181|ISENTO|9133334444|68625000|1505502")
            << "stored as the CT-e carries them";

        // The same row turns from a CNPJ to a CPF, and its code stays the same.
        t->Editar();
        Preenche(*t, "CNPJ", "529.982.247-25");
        Preenche(*t, "NOME", "JOAO DA SILVA");
        t->Gravar();
        ASSERT_TRUE(t->NaLista());
        EXPECT_EQ(Sql(QString("SELECT NOME || '|' || CNPJ FROM %1 WHERE CODIGO = :C").arg(c.tabela),
                      {{"C", codigo}})
                      .toString(),
                  "JOAO DA SILVA|52998224725");

        // A second row is needed for the searches to have something to leave out. It takes the
        // CNPJ that the edit above removed from the first row.
        t->Novo();
        Preenche(*t, "CNPJ", "11222333000181");
        Preenche(*t, "NOME", "OUTRO CLIENTE");
        t->Gravar();
        // The search works on the column whose title was clicked last: column 1 finds by name, and
        // column 2 by number, where "1122" matches 11222333000181 but not 52998224725.
        t->TituloClick(1);
        Digita(*t, "JOAO");
        EXPECT_EQ(Coluna(*t, "NOME"), QStringList{"JOAO DA SILVA"});
        t->TituloClick(2);
        Digita(*t, "1122");
        EXPECT_EQ(Coluna(*t, "NOME"), QStringList{"OUTRO CLIENTE"});
        // The next register starts without this one's screen.
        telas.clear();
    }
}

TEST_F(CadastrosTransporte, VehiclesAndTheTrailersOfTheCurrentTractor) {
    auto* t = AbreTransporte("MnVeiculos");
    ASSERT_TRUE(t);
    auto* veiculos = qobject_cast<TfrmVeiculos*>(t);
    ASSERT_TRUE(veiculos);
    EXPECT_EQ(dados->aMenu, "MnVeiculos");
    // Compares addresses: the screen has to work on the data module's own dataset, not on a copy.
    EXPECT_EQ(&t->Lista(), &dados->qryVeiculos_cavalo);

    t->Novo();
    Preenche(*t, "PLACA", " ");
    t->Gravar();
    EXPECT_EQ(Ultima(), "Digite a Placa!");
    Preenche(*t, "PLACA", "ABC1D23");
    Preenche(*t, "RENAVAM", "12345678901");
    Preenche(*t, "TARA", "8000");
    Preenche(*t, "CAP_KG", "25000");
    Preenche(*t, "CAP_M3", "90");
    // Index 2 is stored as "03" in TP_ROD and as "02" in TP_CAR, so the two lists do not number
    // their items alike.
    qobject_cast<QComboBox*>(t->Editor("TP_ROD"))->setCurrentIndex(2);
    qobject_cast<QComboBox*>(t->Editor("TP_CAR"))->setCurrentIndex(2);
    Preenche(*t, "UF", "PA");
    t->Gravar();
    ASSERT_TRUE(t->NaLista()) << Ultima().toStdString();
    EXPECT_EQ(Sql("SELECT PLACA || '|' || RENAVAM || '|' || TARA || '|' || CAP_KG || '|' || CAP_M3 || '|' || "
                  "TP_ROD "
                  "|| '|' || TP_CAR || '|' || UF FROM VEICULOS_CAVALO")
                  .toString(),
              "ABC1D23|12345678901|8000|25000|90|03|02|PA");
    t->Novo();
    Preenche(*t, "PLACA", "XYZ9876");
    t->Gravar();
    ASSERT_TRUE(t->NaLista());

    // the trailers of the current tractor, a new one taking its plate
    t->TituloClick(1);
    Digita(*t, "ABC");
    ASSERT_EQ(Coluna(*t, "PLACA"), QStringList{"ABC1D23"});
    // Counts the dialogs opened. Without it, a key that opened nothing would skip every check
    // inside the handler unnoticed.
    int abertas = 0;
    ui::SetModalHandler([&](QDialog& d) {
        ++abertas;
        auto* r = qobject_cast<TfrmReboques*>(&d);
        EXPECT_TRUE(r);
        // The handler returns an int, and ASSERT macros need a void function, so a wrong dialog is
        // left by hand.
        if (!r) return 0;
        r->show();
        EXPECT_EQ(r->windowTitle(), QString::fromUtf8("Reboques do veículo ABC1D23"));
        EXPECT_EQ(r->Lista().RecordCount(), 0);
        // The tractor's plate is never typed here; the query after the dialog shows that the new
        // trailer took ABC1D23 from the current row.
        r->Novo();
        Preenche(*r, "PLACA", "");
        r->Gravar();
        EXPECT_EQ(Ultima(), "Digite a Placa!");
        Preenche(*r, "PLACA", "REB1A11");
        Preenche(*r, "TARA", "5000");
        r->Gravar();
        EXPECT_TRUE(r->NaLista()) << Ultima().toStdString();
        r->Editar();
        Preenche(*r, "RENAVAM", "98765432109");
        r->Gravar();
        EXPECT_EQ(r->Lista().RecordCount(), 1);
        return 0;
    });
    CadastroFixture::Tecla(t->DBGrid1, Qt::Key_F7);
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(
        Sql("SELECT PLACA || '|' || PLACA_CAVALO || '|' || TARA || '|' || RENAVAM FROM VEICULOS_REBOQUE")
            .toString(),
        "REB1A11|ABC1D23|5000|98765432109");

    // another tractor has none
    Digita(*t, "XYZ");
    // The button is the second way to the trailers, after F7, and it has to follow the row now
    // current.
    ui::SetModalHandler([&](QDialog& d) {
        ++abertas;
        EXPECT_EQ(qobject_cast<TfrmReboques*>(&d)->Lista().RecordCount(), 0);
        return 0;
    });
    veiculos->btnReboques->click();
    EXPECT_EQ(abertas, 2);
    // The handler before captured a local by reference, so it is replaced before the test ends.
    ui::SetModalHandler([](QDialog&) { return 0; });

    t->Editar();
    Preenche(*t, "UF", "SP");
    t->Gravar();
    EXPECT_EQ(Sql("SELECT UF FROM VEICULOS_CAVALO WHERE PLACA = 'XYZ9876'").toString(), "SP");

    // a corrected plate keeps its trailers
    Digita(*t, "ABC");
    t->Editar();
    // Trailers point to their tractor by its plate, so saving the new plate has to rewrite
    // PLACA_CAVALO as well, or REB1A11 would belong to no tractor.
    Preenche(*t, "PLACA", "ABC1D24");
    t->Gravar();
    ASSERT_TRUE(t->NaLista());
    EXPECT_EQ(Sql("SELECT PLACA_CAVALO FROM VEICULOS_REBOQUE").toString(), "ABC1D24");
}

TEST_F(CadastrosTransporte, TheUsersRightsOnTheMenuKeyApply) {
    // The two flags are the right to insert and the right to edit, in that order. They are set
    // before the screen opens.
    Direitos("MnTomador", false, false);
    auto* t = AbreTransporte("MnTomador");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->btnNovo->isVisible());
    EXPECT_FALSE(t->btnAlterar->isVisible());
    // Calls the method itself, since hiding the button does not by itself stop another route to
    // it.
    t->Novo();
    EXPECT_TRUE(t->NaLista()) << "no new row without the insert right";
    Direitos("MnVeiculos", true, false);
    auto* v = AbreTransporte("MnVeiculos");
    EXPECT_TRUE(v->btnNovo->isVisible());
    EXPECT_FALSE(v->btnAlterar->isVisible());
}

} // namespace
