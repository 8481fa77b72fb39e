// Restaurant tables (rows of MESAS that are no hotel rooms). New is a batch: the user
// says how many tables to create, each numbered after the highest code of the table.
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QLineEdit>

namespace qelt::registers {

namespace {

// Replaces the single new record with a batch, and keeps the name shown on the edit page apart
// from the one stored in DESCRICAO.
class TfrmMesas : public TTelaCadastro {
public:
    using TTelaCadastro::TTelaCadastro;

    void Novo() override {
        if (!PodeIncluir()) return;
        if (!ui::AskYesNo(QStringLiteral("Tem Certeza de que Deseja Gerar Mesas?"),
                          QStringLiteral("Confirmação")))
            return;
        // Stays false when the answer is blank or no whole number, and the loop then creates
        // nothing; zero or a negative count does the same.
        bool ok = false;
        const int quantidade = ui::Messages()
                                   .InputBox(QStringLiteral("Informe a Quantidade de Mesas"),
                                             QStringLiteral("Quantidade:"), QString(), false)
                                   .trimmed()
                                   .toInt(&ok);
        data::TQuery& q = Lista();
        // Rows are appended through the list's own query, which has to be open first.
        if (!q.Active()) AtualizaLista();
        for (int i = 0; ok && i < quantidade; ++i) {
            q.Append();
            const int codigo = core::Dados->Numerador("MESAS", "CODIGO", "N", "", "");
            q.FieldByName("CODIGO").SetAsInteger(codigo);
            q.FieldByName("SITUACAO").SetAsString("L");
            q.FieldByName("TOTAL").SetAsFloat(0);
            q.FieldByName("FK_EMPRESA").SetAsInteger(core::Dados->idEmpresa);
            q.FieldByName("DESCRICAO").SetAsString("MESA " + QString::number(codigo));
            q.FieldByName("EH_QUARTO").SetAsString("N");
            q.Post();
            // Each table is committed by itself: if the fourth of ten fails, the first three
            // remain.
            core::Dados->Conexao.CommitRetaining();
        }
    }

protected:
    // The base class fills the editors first and two are then overwritten: code 5 shows as 005,
    // while 1234 keeps its four digits, and the name comes from VIRTUAL_MESA.
    void CarregaCampos() override {
        TTelaCadastro::CarregaCampos();
        static_cast<QLineEdit*>(Editor("CODIGO"))
            ->setText(QStringLiteral("%1").arg(Lista().FieldByName("CODIGO").AsInteger(), 3, 10, QChar('0')));
        static_cast<QLineEdit*>(Editor("DESCRICAO"))->setText(Lista().FieldByName("VIRTUAL_MESA").AsString());
    }
    void GravaCampos() override {
        // the shown name left as it was keeps the stored one ("MESA 5" shown as "MESA 005")
        data::TQuery& q = Lista();
        // Both names must be read before the base class writes the editors into the record, since
        // that replaces DESCRICAO.
        const QString mostrado = q.FieldByName("VIRTUAL_MESA").AsString();
        const QString guardado = q.FieldByName("DESCRICAO").AsString();
        TTelaCadastro::GravaCampos();
        // With "MESA 5" stored and "MESA 005" shown, an untouched box puts "MESA 5" back, and
        // typing "Varanda " stores "Varanda". If the stored name was blank, the shown one is saved
        // instead.
        if (q.FieldByName("DESCRICAO").AsString().trimmed() == mostrado)
            q.FieldByName("DESCRICAO").SetAsString(guardado.trimmed().isEmpty() ? mostrado : guardado);
        else
            q.FieldByName("DESCRICAO").SetAsString(q.FieldByName("DESCRICAO").AsString().trimmed());
    }
};

} // namespace

QWidget* CriaMesas(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmMesas";
    d.Titulo = "Mesas";
    d.Menu = "MnMesas";
    d.Consulta = &core::Dados->qryMesas;
    d.Sql = "select * from mesaS /*where*/";
    // A null EH_QUARTO counts as N, so rows that never had the flag set are listed as tables;
    // rooms carry S.
    d.Fixas = {"coalesce(EH_QUARTO,'N')='N'"};
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"VIRTUAL_MESA", "Nome", TBusca::Nenhuma, false}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Nome da Mesa!"), 50}};
    d.Tabela = "MESAS";
    // The caption says generate because Novo creates a batch here.
    d.BotaoNovo = "F2 | Gerar";
    d.EscFecha = true;
    return new TfrmMesas(contexto, std::move(d), parent);
}

} // namespace qelt::registers
