// The command tree written into TELAS at every sign-in, the signed-in user's rights applied
// to it, and the ribbon that mirrors it.
#include "core/dados/Dados.h"
#include "mainwindow/Companheiros.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "platform/Exception.h"

#include <QAction>
#include <QMenuBar>
#include <algorithm>
#include <vector>

namespace qelt::mainwindow {

using core::Dados;

namespace {
const QString kSemTela = QString::fromUtf8("Tela ainda não disponível nesta versão.");
}

void TfrmPrincipal::InsereTela() {
    try {
        data::TQuery& upd = Dados->qryUpdate;
        Dados->qryTelas.Close();
        Dados->qryTelas.RestoreSQL();
        Dados->qryTelas.Open();
        Dados->qryTelas.RecordCount(); // looked up during the walk without being reread
        PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int pai) {
            if (nivel > 3) return;
            const QString nome = item->objectName();
            const QString caption = item->text();
            QVariant codigo;
            QVariant flag;
            if (Dados->qryTelas.Locate("TELA", nome)) {
                codigo = Dados->qryTelas.FieldByName("CODIGO").AsInteger();
                flag = Dados->qryTelas.FieldByName("FLAG").Value(); // an update keeps the row's flag
            } else if (caption != QLatin1String("-")) {
                codigo = Dados->Numerador("TELAS", "CODIGO", "N", "", "");
                flag = QStringLiteral("S");
            } else {
                return;
            }
            upd.Close();
            upd.SetSQL("UPDATE OR INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) "
                       "VALUES (:CODIGO, :TELA, :NIVEL, :PAI, :NOME, :FLAG) MATCHING (CODIGO)");
            upd.ParamByName("CODIGO").SetAsInteger(codigo.toInt());
            upd.ParamByName("TELA").SetAsString(nome);
            upd.ParamByName("NIVEL").SetAsInteger(nivel);
            upd.ParamByName("PAI").SetAsInteger(pai);
            upd.ParamByName("NOME").SetAsString(RemoveAcentos(caption));
            if (flag.isNull()) {
                upd.ParamByName("FLAG").SetAsString(QString());
                upd.ParamByName("FLAG").Clear();
            } else {
                upd.ParamByName("FLAG").SetAsString(flag.toString());
            }
            upd.ExecSQL();
            Dados->Conexao.CommitRetaining();
        });
        Dados->qryTelas.Refresh();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}

void TfrmPrincipal::DesabilitaMenus() {
    qryPermissoes.Close();
    qryPermissoes.ParamByName("id").SetAsInteger(Dados->idUsuario);
    qryPermissoes.Open();
    PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int) {
        if (nivel == 0) {
            if (qryPermissoes.Locate("TELA", item->objectName())) item->setVisible(false);
        } else if (nivel <= 3) {
            item->setEnabled(false);
        }
    });
}

void TfrmPrincipal::HabilitaMenus() {
    qryPermissoes.Close();
    qryPermissoes.ParamByName("id").SetAsInteger(Dados->idUsuario);
    qryPermissoes.Open();
    // a group's right gates everything under it: whether each level of the path is open
    std::vector<bool> caminho;
    PercorreMenu(MmPrincipal, [&](QAction* item, int nivel, int) {
        if (nivel > 3) return;
        const bool achou = qryPermissoes.Locate("TELA", item->objectName());
        const bool grupoAberto =
            std::all_of(caminho.begin(), caminho.begin() + std::min<size_t>(nivel, caminho.size()),
                        [](bool b) { return b; });
        const bool pode =
            grupoAberto && achou && qryPermissoes.FieldByName("VISUALIZAR").AsString() == QLatin1String("S");
        caminho.resize(static_cast<size_t>(nivel) + 1);
        caminho[static_cast<size_t>(nivel)] = pode;
        if (!grupoAberto) {
            item->setEnabled(false);
            return;
        }
        if (nivel == 0) {
            if (pode)
                item->setVisible(true);
            else if (!achou)
                item->setVisible(false);
            return;
        }
        if (pode) {
            // a command whose screen this version lacks stays off whatever the right
            const bool existe = item->menu() != nullptr || Comandos.Disponivel(item->objectName());
            item->setEnabled(existe);
            item->setToolTip(existe ? QString() : kSemTela);
        } else if (!achou) {
            item->setEnabled(false);
        }
    });
}

void TfrmPrincipal::Visibilidade_DxMenus() {
    dxRibbon2->Espelha([this](const QString& chave) -> const QAction* { return Item(chave); },
                       Sim(Dados->qryEmpresa, "EDITAR_RELATORIOS"),
                       [this](const QString& comando) { return Comandos.Disponivel(comando); });
}

} // namespace qelt::mainwindow
