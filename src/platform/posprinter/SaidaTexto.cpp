/*
 * Lays the receipt out as plain text lines. Text gathers in a pending line, and NovaLinha pads it
 * for the alignment in force and stores it; font and alignment carry over to the following lines.
 */
#include "platform/posprinter/SaidaTexto.h"

#include "platform/posprinter/PosPrinterTags.h"

namespace qelt::posprinter {

void TSaidaTexto::Texto(const QString& texto) {
    const int c = ColunasDaFonte(colunas_, fonte_);
    // Zero means that no text has reached this line yet. A font set without text after it does not
    // affect the width.
    if (colunasLinha_ == 0 || c < colunasLinha_) colunasLinha_ = c;
    linha_ += texto;
}

void TSaidaTexto::Fonte(const TPosFonte& fonte) {
    fonte_ = fonte;
}

void TSaidaTexto::NovaLinha() {
    const int largura = colunasLinha_ > 0 ? colunasLinha_ : colunas_;
    // With 48 columns and 10 characters, 38 are left over: centring puts 19 blanks in front, right
    // alignment all 38. A line that is too long is kept whole, neither cut nor wrapped.
    const int sobra = largura - static_cast<int>(linha_.size());
    QString l = linha_;
    if (sobra > 0 && alinhamento_ == TPosAlinhamento::alCentro)
        l = QString(sobra / 2, ' ') + l;
    else if (sobra > 0 && alinhamento_ == TPosAlinhamento::alDireita)
        l = QString(sobra, ' ') + l;
    linhas_ << l;
    linha_.clear();
    colunasLinha_ = 0;
}

QStringList TSaidaTexto::Linhas() const {
    QStringList r = linhas_;
    // The pending line is added to the copy only, so reading the lines midway does not disturb the
    // receipt being built.
    if (!linha_.isEmpty()) r << linha_;
    return r;
}

void TSaidaTexto::Barras(TPosTipoBarras, const QString& dados, const TConfigBarras&) {
    Texto(dados);
    NovaLinha();
}

void TSaidaTexto::QRCode(const QString& dados, const TConfigQRCode&) {
    Texto(dados);
    NovaLinha();
}

} // namespace qelt::posprinter
