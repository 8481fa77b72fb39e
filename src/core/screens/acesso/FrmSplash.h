#pragma once
#include "core/ContextoAplicacao.h"
#include "core/ServicoConfiguracoes.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;

namespace qelt::core {

// Ring that fills clockwise from 0 to 100 with a caption under the percentage.
class TProgressoCircular : public QWidget {
    Q_OBJECT
public:
    explicit TProgressoCircular(QWidget* parent = nullptr);
    int Position() const { return position_; }
    void SetPosition(int value);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    QSize sizeHint() const override { return {220, 220}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int position_ = 0;
    QString text_;
};

// The start-up splash: title, versions and a ring that fills in about six seconds while
// the captions tell what loads; it closes itself. Showing it runs the automatic update
// check when an update address is set, a company exists and the program is online.
class TfrmSplash : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmSplash(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);

    TAberturaSistema Abertura; // the settings row read as it opens
    QLabel* lblTitulo;
    QLabel* lblVersao;
    QLabel* imgLogo;
    QLabel* imgFundo;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    TProgressoCircular* p;
    QTimer Timer1;

    void Timer1Timer();

    // The automatic update check, run with the splash as owner. Returns the previous one.
    using TVerificaAtualizacao = std::function<void(QWidget* owner)>;
    static TVerificaAtualizacao SetVerificaAtualizacao(TVerificaAtualizacao verifica);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString tituloSistema() const;
    void mostraImagem(QLabel* imagem);
    bool verificou_ = false;
};

} // namespace qelt::core
