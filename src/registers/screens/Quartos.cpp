// Hotel rooms share MESAS with the restaurant tables; codes are drawn over the whole
// table so a room never takes a table's number.
#include "registers/screens/Quartos.h"

#include "core/Direitos.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

namespace {

// The menu guards the room list under the restaurant tables' key ("Lista de apartamentos"
// is an item of "Lista de mesas"); the rooms' own key has no row of rights, which hid
// "F2 | Gerar" from everyone.
const QString kDireitoQuartos = QStringLiteral("MnMesas");

class TfrmQuartos : public TTelaCadastro {
public:
    TfrmQuartos(core::TContextoAplicacao& contexto, TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        const core::TServicoDireitos direitos(contexto_.Sessao());
        const bool supervisor = direitos.Supervisor();
        AplicaPermissoes(supervisor || direitos.Permite(kDireitoQuartos, QStringLiteral("INCLUIR")),
                         supervisor || direitos.Permite(kDireitoQuartos, QStringLiteral("EDITAR")));
    }

    void Novo() override {
        if (!PodeIncluir()) {
            ui::ShowMessage(core::MensagemSemDireito());
            return;
        }
        if (!ui::AskYesNo(QStringLiteral("Tem certeza de que deseja gerar apartamentos?"),
                          QStringLiteral("Confirmação")))
            return;
        // a text that is no whole number counts as no room at all
        const int quantidade = ui::Messages()
                                   .InputBox(QStringLiteral("Informe a quantidade de apartamentos"),
                                             QStringLiteral("Quantidade:"), QString(), false)
                                   .trimmed()
                                   .toInt();
        data::TQuery& q = Lista();
        if (!q.Active()) AtualizaLista();
        for (int i = 0; i < quantidade; ++i) {
            q.Append();
            const int codigo = core::Dados->Numerador("MESAS", "CODIGO", "N", "", "");
            q.FieldByName("CODIGO").SetAsInteger(codigo);
            q.FieldByName("SITUACAO").SetAsString("L");
            q.FieldByName("TOTAL").SetAsFloat(0);
            q.FieldByName("FK_EMPRESA").SetAsInteger(contexto_.Sessao().Empresa);
            q.FieldByName("DESCRICAO").SetAsString("AP 0" + QString::number(codigo));
            q.FieldByName("EH_QUARTO").SetAsString("S");
            q.Post();
            core::Dados->Conexao.CommitRetaining();
        }
    }
};

} // namespace

QWidget* CriaQuartos(core::TContextoAplicacao& contexto, QWidget* parent) {
    contexto.UsaMenu(QStringLiteral("MnQuartos"));
    TDefinicaoCadastro d;
    d.Forma = "frmQuartos";
    d.Titulo = "Qelt ERP - Apartamentos";
    d.Menu = "MnQuartos";
    d.Permissoes = false; // read by the screen itself, under the menu's key
    d.Consulta = &core::Dados->qryQuartos;
    d.Sql = "select * from mesaS /*where*/";
    d.Fixas = {"EH_QUARTO='S'"};
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", "Nome", TBusca::Nenhuma, false}};
    d.Campos = {{"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
                {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto,
                 QStringLiteral("Digite o nome do apartamento!"), 30}};
    d.Tabela = "MESAS";
    d.BotaoNovo = "F2 | Gerar";
    d.EscFecha = true;
    return new TfrmQuartos(contexto, std::move(d), parent);
}

} // namespace qelt::registers
