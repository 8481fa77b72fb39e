// The hand correction of a stored note offscreen on a real database: what it refuses, what it
// stores and when, and which notes it leaves read-only.
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "nfce/CorrecaoItemNFCe.h"
#include "nfce/screens/FrmCorrecaoNFCe.h"
#include "nfce/screens/FrmNFCe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

using namespace qelt;
using nfce::TCorrecaoNFCe;

namespace {

class CorrecaoNFCeTest : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO) VALUES (1, 1, 'CAFE')");
        Nota(7, "O");
    }
    void Nota(int codigo, const char* situacao) {
        Exec(
            "INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, SUBTOTAL, TOTAL, CPF_NOTA, "
            "DATA_EMISSAO) VALUES (:C, 1, '1', :C2, :S, 25, 25, '', CURRENT_DATE)",
            {{"C", codigo}, {"C2", codigo}, {"S", QString::fromLatin1(situacao)}});
        for (int item : {1, 2})
            Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
                 "VDESCONTO) "
                 "VALUES (:C, :N, :I, 1, 1, 12.5, 12.5, 0)",
                 {{"C", codigo * 10 + item}, {"N", codigo}, {"I", item}});
    }
    static int Coluna(const QList<nfce::TColunaCorrecaoNFCe>& colunas, const char* campo) {
        for (int i = 0; i < colunas.size(); ++i)
            if (QLatin1String(colunas[i].Campo) == QLatin1String(campo)) return i;
        return -1;
    }
    static void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers m = Qt::NoModifier,
                      const QString& texto = {}) {
        QKeyEvent e(QEvent::KeyPress, tecla, m, texto);
        QApplication::sendEvent(w, &e);
    }
    double Soma(nfce::TfrmCorrecaoNFCe& f) { return f.qrySomaNFCe.FieldByName("TOTAL").AsFloat(); }
};

TEST_F(CorrecaoNFCeTest, RefusesInsertDeleteAndTypingIntoTheSums) {
    nfce::TfrmCorrecaoNFCe f(core::Contexto(), nullptr, 7);
    f.show();
    f.gridNFCeD->setCurrentIndex(f.gridNFCeD->model()->index(1, 0));
    struct Caso {
        QTableView* grade;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString texto, mensagem, titulo;
    };
    const QList<Caso> casos = {
        {f.gridNFCeM, Qt::Key_Insert, Qt::NoModifier, {}, "Não permitido inserir!", "Qelt ERP"},
        {f.gridNFCeD, Qt::Key_Down, Qt::NoModifier, {}, "Não permitido inserir!", "Qelt ERP"},
        {f.gridNFCeD, Qt::Key_Delete, Qt::ControlModifier, {}, "Não permitido excluir!", "Qelt ERP"},
        {f.gridNFCeM, Qt::Key_Delete, Qt::ControlModifier, {}, "Não permitido excluir!", "Qelt ERP"},
        {f.gridSoma, Qt::Key_1, Qt::NoModifier, "1", "Não permitido editar!", "Vornadel"},
        {f.gridSoma, Qt::Key_Insert, Qt::NoModifier, {}, "Não permitido inserir!", "Qelt ERP"},
    };
    for (const Caso& c : casos) {
        messages.script.shown.clear();
        Tecla(c.grade, c.tecla, c.mod, c.texto);
        ASSERT_EQ(messages.script.shown.size(), 1u) << c.mensagem.toStdString();
        EXPECT_EQ(messages.script.shown[0].text, c.mensagem);
        EXPECT_EQ(messages.script.shown[0].caption, c.titulo);
        EXPECT_EQ(messages.script.shown[0].icon, ui::TMsgIcon::mtWarning);
    }
    EXPECT_EQ(f.qryNFCeD.RecordCount(), 2);
    EXPECT_EQ(f.qrySomaNFCe.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_DETALHE WHERE FKVENDA = 7").toInt(), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 1);
}

TEST_F(CorrecaoNFCeTest, ALineIsStoredWhenLeftAndTheSumsFollowWhileTheHeaderKeepsItsTotals) {
    nfce::TfrmCorrecaoNFCe f(core::Contexto(), nullptr, 7);
    f.show();
    QAbstractItemModel* linhas = f.gridNFCeD->model();
    const int valor = Coluna(TCorrecaoNFCe::ColunasItens(), "VALOR_ITEM");
    const int total = Coluna(TCorrecaoNFCe::ColunasItens(), "TOTAL");
    EXPECT_EQ(linhas->columnCount(), 35);
    EXPECT_EQ(f.gridNFCeM->model()->columnCount(), 28);
    EXPECT_EQ(f.gridSoma->model()->columnCount(), 15);
    EXPECT_EQ(linhas->headerData(valor, Qt::Horizontal).toString(), "Valor Item");
    // the net amount is the database's own sum
    EXPECT_FALSE(linhas->flags(linhas->index(0, total)) & Qt::ItemIsEditable);
    EXPECT_FALSE(linhas->flags(linhas->index(0, 0)) & Qt::ItemIsEditable);

    f.gridNFCeD->setCurrentIndex(linhas->index(0, valor));
    ASSERT_TRUE(linhas->setData(linhas->index(0, valor), "30,00"));
    EXPECT_EQ(linhas->index(0, valor).data().toString(), "30,00");
    EXPECT_DOUBLE_EQ(Soma(f), 25.0); // not stored yet
    f.gridNFCeD->setCurrentIndex(linhas->index(1, valor));
    EXPECT_DOUBLE_EQ(Sql("SELECT VALOR_ITEM FROM NFCE_DETALHE WHERE CODIGO = 71").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFCE_DETALHE WHERE CODIGO = 71").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(Soma(f), 42.5);
    EXPECT_EQ(f.gridSoma->model()->index(0, 0).data().toString(), "42,50");
    EXPECT_DOUBLE_EQ(Sql("SELECT SUBTOTAL + TOTAL FROM NFCE_MASTER WHERE CODIGO = 7").toDouble(), 50.0);

    // a number that is none is refused and nothing changes
    EXPECT_FALSE(linhas->setData(linhas->index(1, valor), "doze"));
    EXPECT_EQ(messages.script.Texts().last(), "'doze' não é um valor válido para Valor Item");
}

TEST_F(CorrecaoNFCeTest, EscClosesAndStoresTheCellBeingTyped) {
    nfce::TfrmCorrecaoNFCe f(core::Contexto(), nullptr, 7);
    f.show();
    const int cpf = Coluna(TCorrecaoNFCe::ColunasCapa(), "CPF_NOTA");
    const QModelIndex i = f.gridNFCeM->model()->index(0, cpf);
    f.gridNFCeM->setCurrentIndex(i);
    f.gridNFCeM->edit(i);
    auto* editor = f.gridNFCeM->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("123.456.789-09");
    Tecla(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Sql("SELECT CPF_NOTA FROM NFCE_MASTER WHERE CODIGO = 7").toString(), "123.456.789-09");
}

TEST_F(CorrecaoNFCeTest, SettledNotesOpenReadOnlyAndANoteSentMeanwhileIsNotChanged) {
    Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, 901, "
         "'S', "
         "'S', 'S', 'S')");
    dados->idUsuario = 1;
    dados->aMenu = QStringLiteral("MnNFCe");
    for (const char* s : {"T", "C", "I", "X", "G", "D"})
        Nota(QByteArray(s).at(0), s);
    // the "Editar venda" command: what each situation opens
    QList<bool> editaveis;
    ui::SetModalHandler([&editaveis](QDialog& d) {
        editaveis << static_cast<nfce::TfrmCorrecaoNFCe&>(d).Editavel;
        return 0;
    });
    const auto abre = [&editaveis] {
        editaveis.clear();
        nfce::TfrmNFCe t(core::Contexto(), nullptr, false);
        t.show();
        // transmitted, voided, cancelled, denied; duplicate, recorded, offline
        for (int aba : {0, 2, 5, 6, 1, 3, 4}) {
            t.TabSet1->setCurrentIndex(aba);
            t.AguardaBuscas();
            t.DBGrid1->selectRow(0);
            t.EditarVendaClick();
        }
    };
    abre();
    EXPECT_EQ(editaveis, (QList<bool>{false, false, false, false, true, true, true}));
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    abre();
    EXPECT_EQ(editaveis, (QList<bool>{false, false, false, false, false, false, false}));

    nfce::TfrmCorrecaoNFCe f(core::Contexto(), nullptr, 7);
    f.show();
    EXPECT_TRUE(f.Editavel);
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T' WHERE CODIGO = 7");
    QAbstractItemModel* linhas = f.gridNFCeD->model();
    const int qtd = Coluna(TCorrecaoNFCe::ColunasItens(), "QTD");
    ASSERT_TRUE(linhas->setData(linhas->index(0, qtd), "3"));
    f.gridNFCeD->setCurrentIndex(linhas->index(1, qtd));
    EXPECT_EQ(messages.script.Texts().last(), TCorrecaoNFCe::MensagemSituacao());
    f.close();
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD FROM NFCE_DETALHE WHERE CODIGO = 71").toDouble(), 1.0);

    nfce::TfrmCorrecaoNFCe leitura(core::Contexto(), nullptr, 7, false);
    EXPECT_FALSE(leitura.gridNFCeD->model()->flags(leitura.gridNFCeD->model()->index(0, qtd)) &
                 Qt::ItemIsEditable);
}

} // namespace
