#pragma once
#include "platform/posprinter/PosPrinterTags.h"
#include "platform/posprinter/PosPrinterTipos.h"

#include <QByteArray>
#include <QStringList>

namespace qelt::posprinter {

// The receipt-printer component: texts in the tag language become the bytes of the
// configured model and go to the configured port.
class TVizePosPrinter {
public:
    TPosPrinterModelo Modelo = TPosPrinterModelo::ppTexto;
    QString Porta;
    int Velocidade = 0; // baud of a serial port
    int ColunasFonteNormal = 48;
    int LinhasEntreCupons = 0;
    int EspacoEntreLinhas = 0; // dots; 0 = the printer's default
    bool CortaPapel = true;
    // The text's code page, selected at the start of each receipt (ESC t) and used to encode
    // the text; pcNone selects nothing and sends Latin-1.
    TVizePosPaginaCodigo PaginaCodigo = pc850;
    TConfigBarras ConfigBarras;
    TConfigQRCode ConfigQRCode;
    TConfigLogo ConfigLogo;
    QStringList Buffer;

    void Ativar();
    void Desativar() { ativo_ = false; }
    bool Ativo() const { return ativo_; }

    // Prints the text (or the buffer, which is emptied, when the text is empty).
    // Without tag decoding the tags are printed as written; without page encoding the
    // text goes as Latin-1 instead of the printer's code page.
    void Imprimir(const QString& texto = QString(), bool decodificarTags = true, bool codificarPagina = true,
                  int copias = 1);
    void CortarPapel(bool parcial = false);
    void AbrirGaveta();
    void ImprimirImagemArquivo(const QString& arquivo);

    // The bytes Imprimir would send for a text (one copy).
    QByteArray GerarBytes(const QString& texto, bool decodificarTags = true,
                          bool codificarPagina = true) const;
    // The text preview: the receipt as plain lines.
    QStringList Visualizar(const QString& texto) const;
    // The preview written as a PDF page of the receipt's width.
    void GerarPDF(const QString& texto, const QString& arquivo) const;

private:
    TConfigTags configTags() const;
    void enviar(const QByteArray& bytes) const;
    void verificaAtivo() const;
    bool ativo_ = false;
};

} // namespace qelt::posprinter
