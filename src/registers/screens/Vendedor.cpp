// Salespeople of the current company with their commissions. The Delete key removes a
// row after a yes/no question and the supervisor's release.
#include "core/screens/acesso/FrmSupervisor.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qelt::registers {

namespace {

// Adds a guarded deletion to the base screen; lists, fields and saving come from the definition in
// CriaVendedor.
class TfrmVendedor : public TTelaCadastro {
public:
    using TTelaCadastro::TTelaCadastro;

    // The checks run from cheapest to most demanding: a row to delete, the user's right, the
    // confirmation, then the supervisor. Stopping at any of them leaves the row untouched.
    void Exclui() {
        if (!Lista().Active() || Lista().IsEmpty()) return;
        if (!PodeExcluir()) {
            ui::ShowMessage(SemDireitoExcluir());
            return;
        }
        if (!core::Tform_msg_confirmacao::Pergunta(
                QStringLiteral("Exclusão de Registro?"),
                QStringLiteral("Tem certeza que deseja excluir esse registro?"), this))
            return;
        // Withdrawn before the dialog opens, so that the flag tested after it stands for this
        // deletion and not for an earlier release. The flag decides, not the dialog's result.
        contexto_.Autoriza(false);
        core::TFrmSupervisor supervisor(contexto_, this);
        ui::ExecModal(supervisor);
        if (!core::Dados->vAutorizar) return;
        try {
            Lista().Delete();
            // A retaining commit makes the deletion permanent but keeps the transaction context,
            // so the open list can go on being used.
            core::Dados->Conexao.CommitRetaining();
        } catch (const std::exception&) {
            // A failed delete and a failed commit both reach the caller as this one message.
            throw Exception(QStringLiteral("Não foi possível excluir o vendedor!\r\n"));
        }
    }

protected:
    bool TeclaPropria(QObject* alvo, QKeyEvent* e) override {
        // Ignoring auto-repeat means a held key starts one deletion, not a series of questions.
        // Delete combined with Shift or Ctrl is left alone.
        if (!NaLista() || e->key() != Qt::Key_Delete || e->modifiers() != Qt::NoModifier || e->isAutoRepeat())
            return false;
        if (alvo == edtLoc) return false; // deleting text of the search
        Exclui();
        // True even when the user declined, so the key is not passed on as unhandled.
        return true;
    }
};

} // namespace

QWidget* CriaVendedor(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmVendedor";
    d.Titulo = "Qelt ERP - Vendedores";
    d.Menu = "MnVendedores";
    d.EscFecha = true;
    d.Consulta = &core::Dados->qryVendedor;
    d.Sql = "select *   from vendedores where empresa=:id /*where*/";
    d.Parametros = [](data::TQuery& q) { q.ParamByName("id").SetAsInteger(core::Dados->EmpresaAtual()); };
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"NOME", "Nome", TBusca::ComecaCom},
                 {"ATIVO", "Ativo", TBusca::Nenhuma, false},
                 {"CMA", QStringLiteral("Comisão AV"), TBusca::Nenhuma, false},
                 {"CMP", QStringLiteral("Comisão AP"), TBusca::Nenhuma, false}};
    d.Campos = {{"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
                {"edtNome", "NOME", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Nome!"), 40},
                {"edtCMA", "CMA", QStringLiteral("Comissão à vista"), TTipoCampo::Decimal},
                {"edtCMP", "CMP", QStringLiteral("Comissão à prazo"), TTipoCampo::Decimal},
                {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    // Positions 2 and 3 are edtCMA and edtCMP in the list above; reordering Campos means changing
    // these indexes as well.
    for (size_t i : {size_t{2}, size_t{3}})
        d.Campos[i].Maximo = 100; // commissions are percentages
    d.Tabela = "VENDEDORES";
    // Starting values of a new row. EMPRESA matters most: the query selects by it, so a row
    // without it would not appear in this list.
    d.Padroes = [](data::TDataSet& ds) {
        ds.FieldByName("ATIVO").SetAsString("S");
        ds.FieldByName("CMA").SetAsFloat(0);
        ds.FieldByName("CMP").SetAsFloat(0);
        ds.FieldByName("EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
    };
    d.Relatorio = "RelVendedores";
    d.DataSetRelatorio = "frxDBVendedor";
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    d.BotaoGravar = "F5 | Salvar";
    d.BotaoCancelar = "ESC | Sair";
    return new TfrmVendedor(contexto, std::move(d), parent);
}

} // namespace qelt::registers
