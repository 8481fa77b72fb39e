// The CFOP register, a tab: the user types the four-digit code of a new row. New is always
// offered (as a button only); Edit follows the edit right. Esc on the edit page asks first.
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace qelt::registers {

namespace {

// Fits the generic TTelaCadastro to CFOP rows by overriding its steps; the fields, columns and
// defaults it works on come from the definition that CriaCFOP builds.
class TfrmCFOP : public TTelaCadastro {
public:
    TfrmCFOP(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        vOrdem = QStringLiteral("ASC");
        AplicaPermissoes(true, PodeEditar());
        // The pattern accepts zero to four digits because the text passes through the shorter
        // lengths while it is typed. The full length is therefore tested in Confere.
        codigo()->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), codigo()));
    }

    // The base prepares the new row first, then the code is opened for typing. Confere later reads
    // the same read-only flag to decide where the focus goes.
    void Novo() override {
        TTelaCadastro::Novo();
        codigo()->setReadOnly(false); // and writable from now on
        codigo()->setFocus();
    }

protected:
    void FormShow() override {
        // the first list by code, without a title click
        pgc->setCurrentWidget(pgLista);
        // Column 0 is CODIGO, the first entry of d.Colunas in CriaCFOP, and the constructor has
        // set the order to ASC. It must be set before AtualizaLista, which loads the list.
        idx = 0;
        AtualizaLista();
        edtLoc->setFocus();
    }
    bool TeclaPropria(QObject*, QKeyEvent* e) override {
        return NaLista() && e->key() == Qt::Key_F2; // New is a button only
    }
    // Checks length and first digit, then TIPO, then OPERACAO, and reports only the first
    // mismatch. For 5102 the digit 5 requires TIPO "S" and OPERACAO "I"; for 2102 the digit 2
    // requires "E" in both. The two columns share that letter with different meanings: entry in
    // TIPO, outside the state in OPERACAO.
    bool Confere() override {
        // the first digit says the direction and the place: 1/2/3 entries, 5/6/7 exits;
        // 1 and 5 inside the state, the others outside it or abroad
        const QString cfop = Lista().FieldByName("CODIGO").AsString().trimmed();
        // An empty code gives a null character instead of reading position 0; the length test
        // below then refuses it.
        const QChar d = cfop.isEmpty() ? QChar() : cfop.at(0);
        QString erro;
        if (cfop.size() != 4 || !QStringLiteral("123567").contains(d))
            erro = QStringLiteral(
                "O CFOP deve ter 4 dígitos e começar por 1, 2 ou 3 (entradas) ou por 5, 6 ou 7 "
                "(saídas).");
        else if (Lista().FieldByName("TIPO").AsString() != (d < '5' ? "E" : "S"))
            erro = d < '5'
                       ? QStringLiteral("CFOP iniciado por %1 é de entrada: escolha o tipo ENTRADA.").arg(d)
                       : QStringLiteral("CFOP iniciado por %1 é de saída: escolha o tipo SAÍDA.").arg(d);
        else if (Lista().FieldByName("OPERACAO").AsString() != (d == '1' || d == '5' ? "I" : "E"))
            erro = d == '1' || d == '5'
                       ? QStringLiteral("CFOP iniciado por %1 é de operação dentro do estado.").arg(d)
                       : QStringLiteral("CFOP iniciado por %1 é de operação fora do estado.").arg(d);
        if (erro.isEmpty()) return true;
        // After the message the focus goes to the code if it can be typed, otherwise to TIPO,
        // since the code of a locked row cannot be corrected.
        ui::ShowMessage(erro);
        (codigo()->isReadOnly() ? Editor("TIPO") : codigo())->setFocus();
        return false;
    }
    void EscNoCadastro() override {
        if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair do cadastro de CFOP?"),
                         QStringLiteral("Confirmação")))
            Cancelar();
    }

private:
    // The cast is unchecked: it relies on CODIGO being declared with TTipoCampo::Codigo below and
    // on that kind being edited in a QLineEdit.
    QLineEdit* codigo() const { return static_cast<QLineEdit*>(Editor("CODIGO")); }
};

} // namespace

QWidget* CriaCFOP(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmCFOP";
    d.Titulo = "CFOP";
    d.Sql = "select * from cfop where codigo>0 /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::PorParte}};
    // The option keys are the values stored in the row, and Confere compares against them
    // literally: "I" and "E" for OPERACAO, "E" and "S" for TIPO. Changing a key here means
    // changing Confere as well.
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo, QString(), 4},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 150},
        {"cbOperacao",
         "OPERACAO",
         QStringLiteral("Operação"),
         TTipoCampo::Opcoes,
         QString(),
         0,
         {{"I", "DENTRO DO ESTADO"}, {"E", "FORA DO ESTADO"}}},
        {"cbTipo",
         "TIPO",
         "Tipo",
         TTipoCampo::Opcoes,
         QString(),
         0,
         {{"E", "ENTRADA"}, {"S", QStringLiteral("SAÍDA")}}},
        {"chkMovEstoque", "MOV_ES", "Movimenta Estoque", TTipoCampo::Ativo},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    // Only ATIVO gets a value on a new row; the type and the operation are not preset here.
    d.Padroes = [](data::TDataSet& ds) { ds.FieldByName("ATIVO").SetAsString("S"); };
    d.GradeApaga = true;
    d.Situacao = true;
    d.BotaoGravar = "F5 | Salvar";
    d.BotaoCancelar = "ESC | Sair";
    return EmAba(new TfrmCFOP(contexto, std::move(d), nullptr), parent);
}

} // namespace qelt::registers
