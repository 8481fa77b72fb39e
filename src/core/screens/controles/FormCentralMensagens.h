#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;

namespace qelt::core {

// The message box of the user register: a title, a text, an icon and a type
// ("CONFIRMA", "AVISO", "ERRO"); Enter answers true, Esc false.
class Tform_central_mensagens : public QDialog {
    Q_OBJECT
public:
    explicit Tform_central_mensagens(QWidget* parent = nullptr);

    QString sTitulo, sMensagem, sIcone, sTipo;
    bool bRespostaMensagem = false;

    QLabel* lbl_titulojanela;
    QLabel* lbl_titulo;
    QLabel* lbl_descricao;
    QLabel* img_icone;
    QLabel* imgLogoEmpresa;
    QFrame* pnl_botao_confirma;
    QPushButton* btn_sim;
    QFrame* pnl_botao_cancelar;
    QPushButton* btn_nao;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormShow();
    void btn_simClick();
    void btn_naoClick();
};

// Shows the message box modally and returns its answer.
bool ExibeMensagem(const QString& Titulo, const QString& Mensagem, const QString& Icone, const QString& Tipo);

} // namespace qelt::core
