#pragma once
#include "platform/posprinter/SaidaPosPrinter.h"

#include <QStringList>

namespace qelt::posprinter {

// The receipt as plain lines: the text model's output and the preview. Alignment is
// done with blanks over the columns of the line's widest font; bar codes and QR codes
// show their data.
class TSaidaTexto : public ISaidaPosPrinter {
public:
    explicit TSaidaTexto(int colunas) : colunas_(colunas) {}
    QStringList Linhas() const; // closes a pending line

    void Inicio() override {}
    void Texto(const QString& texto) override;
    void NovaLinha() override;
    void Alinhamento(TPosAlinhamento alinhamento) override { alinhamento_ = alinhamento; }
    void Fonte(const TPosFonte& fonte) override;
    void Corte(bool) override {}
    void AbreGaveta() override {}
    void Barras(TPosTipoBarras, const QString& dados, const TConfigBarras&) override;
    void QRCode(const QString& dados, const TConfigQRCode&) override;
    void Logo(const TConfigLogo&) override {}
    void Imagem(const QImage&) override {}

private:
    int colunas_;
    int colunasLinha_ = 0; // narrowest column count used on the current line
    TPosFonte fonte_;
    TPosAlinhamento alinhamento_ = TPosAlinhamento::alEsquerda;
    QString linha_;
    QStringList linhas_;
};

} // namespace qelt::posprinter
