#pragma once
#include "core/ContextoAplicacao.h"
#include "core/DireitosServicos.h"
#include "core/ServicoAcesso.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;

namespace qelt::core {

// The supervisor's release of a privileged step: an active supervisor is chosen and
// types his password; TDados::vAutorizar tells the caller whether the step may go on.
class TFrmSupervisor : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmSupervisor(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QVector<TUsuarioAcesso> Supervisores; // the active supervisors offered
    QLabel* lblTitulo;
    QLabel* lblSubtitulo;
    QComboBox* cbEmpresa;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* btnFecharTitulo;

    // The calling protocol of a privileged step: a signed-in supervisor goes on at once
    // (unless sempre), otherwise the button is disabled while the prompt is shown.
    static bool Libera(core::TContextoAplicacao& contexto, QWidget* botao = nullptr, bool sempre = false);
    // The same for a service that checks the release itself: empty when the prompt was
    // closed; a signed-in supervisor gets a release with no password (his session suffices).
    static std::optional<TLiberacaoSupervisor> Liberacao(core::TContextoAplicacao& contexto,
                                                         QWidget* botao = nullptr);
    TLiberacaoSupervisor Liberado; // the supervisor and password of the accepted prompt

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void BitBtn1Click();
    void Edit2Edited(const QString& texto);
};

} // namespace qelt::core
