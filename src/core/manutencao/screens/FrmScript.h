#pragma once
#include "core/ContextoAplicacao.h"
#include "core/manutencao/Script.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// The technician's SQL: always offers a backup first, then runs the text whatever the
// backup screen ended with.
class TfrmScript : public QDialog {
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmScript(core::TContextoAplicacao& contexto, QWidget* parent = nullptr,
                        data::TConnection* conexao = nullptr);

    QLabel* pnlAviso;
    QPlainTextEdit* Memo1;
    QLabel* lblMensagem;
    QTableWidget* grdResultado;
    QPushButton* btnExecutar;

    void btnExecutarClick();

    // Opens the backup screen modally with the given owner; returns the previous opener.
    using TAbreBackup = std::function<void(QWidget* owner, const TSessao& sessao)>;
    static TAbreBackup SetAbreBackup(TAbreBackup abre);

private:
    void mostraResultado(const TResultadoConsulta& r);
    data::TConnection* conexao_;
};

} // namespace qelt::core
