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
    int Velocidade = 0;          // baud of a serial port
    int ColunasFonteNormal = 48; // 0: the roll's
    // The roll's width: millimetres, or above 120 the print driver's pixels at 96 dpi
    // (302 is an 80 mm roll); 0 = not said. It caps the columns of the normal font.
    int LarguraBobina = 0;
    double MargemEsquerda = 0, MargemDireita = 0; // millimetres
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
    // Columns of the normal font a receipt is laid out in: the typed ones capped by the
    // roll, less the margins.
    int ColunasUteis() const { return configTags().Colunas; }

    // The text preview: the receipt as plain lines.
    QStringList Visualizar(const QString& texto) const;
    // The preview written as a PDF page of the receipt's width.
    void GerarPDF(const QString& texto, const QString& arquivo) const;

private:
    TConfigTags configTags() const;
    int colunasDaLinha() const;
    void enviar(const QByteArray& bytes) const;
    void verificaAtivo() const;
    bool ativo_ = false;
};

// Columns of the normal font (font A, 12 dots at 8 dots/mm) across a roll: a 58 mm roll
// prints 48 mm (384 dots, 32 columns), an 80 mm roll 72 mm (576 dots, 48 columns);
// 0 when the width is not said.
int ColunasDaBobina(int largura);

// Whole columns of the normal font (1.5 mm each) a margin in millimetres takes.
int ColunasDaMargem(double mm);

} // namespace qelt::posprinter
