#pragma once
#include "platform/posprinter/ComandosPosPrinter.h"
#include "platform/posprinter/SaidaPosPrinter.h"

#include <QByteArray>

namespace qelt::posprinter {

// Turns the interpreted receipt into the bytes of an ESC/POS dialect; text in PC850
// (or Latin-1 when page encoding is off).
class TSaidaEscPos : public ISaidaPosPrinter {
public:
    TSaidaEscPos(const TComandosPosPrinter& comandos, int espacoEntreLinhas,
                 TVizePosPaginaCodigo pagina = pc850, bool codificar = true);
    const QByteArray& Bytes() const { return bytes_; }

    void Inicio() override;
    void Texto(const QString& texto) override;
    void NovaLinha() override;
    void Alinhamento(TPosAlinhamento alinhamento) override;
    void Fonte(const TPosFonte& fonte) override;
    void Corte(bool parcial) override;
    void AbreGaveta() override;
    void Barras(TPosTipoBarras tipo, const QString& dados, const TConfigBarras& config) override;
    void QRCode(const QString& dados, const TConfigQRCode& config) override;
    void Logo(const TConfigLogo& config) override;
    void Imagem(const QImage& imagem) override;

private:
    const TComandosPosPrinter& cmd_;
    int espaco_;
    TVizePosPaginaCodigo pagina_;
    bool codificar_; // false: the text goes as Latin-1 under the page selected
    TPosFonte fonte_;
    QByteArray bytes_;
};

// Text in a printer code page; characters outside it become the page's substitute.
QByteArray CodificaPagina(const QString& texto, TVizePosPaginaCodigo pagina);
// The ESC/POS number of a code page for "ESC t n"; -1 when nothing is selected.
int NumeroPagina(TVizePosPaginaCodigo pagina);

// Raster bit image (GS v 0) of an image, black where darker than mid grey.
QByteArray ImagemRaster(const QImage& imagem, int larguraMaxima);

} // namespace qelt::posprinter
