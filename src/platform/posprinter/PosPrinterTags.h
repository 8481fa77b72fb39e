#pragma once
#include "platform/posprinter/SaidaPosPrinter.h"

#include <QString>
#include <vector>

namespace qelt::posprinter {

// Settings the tags read; tags such as <barra_altura> change them for the rest of the text.
struct TConfigTags {
    int Colunas = 48;          // columns of the normal font inside the margins
    int MargemEsquerda = 0;    // blank columns of the normal font before each line
    int MargemDireita = 0;     // and after a centred or right-aligned one
    int LinhasEntreCupons = 0; // line feeds before a cut
    bool CortaPapel = true;    // false: cut tags only feed the lines (printer without cutter)
    TConfigBarras Barras;
    TConfigQRCode QRCode;
    TConfigLogo Logo;
};

// Columns of a font given the columns of the normal font.
int ColunasDaFonte(int colunasNormal, const TPosFonte& fonte);

// Interprets the receipt tag language. Font tags come in pairs ("<n>bold</n>"); alignment
// tags both as blocks ("<ce>centred</ce>") and alone ("</ce>" centres what follows);
// commands are written closed ("</corte>"). Printers take an alignment only at the
// start of a line, so a change is sent before the next line's first output; bar codes, QR codes and settings
// carry their value between the pair ("<ean13>789...</ean13>"). An unknown tag is printed as written.
class TPosPrinterTags {
public:
    TPosPrinterTags(ISaidaPosPrinter& saida, TConfigTags config);
    void Processar(const QString& texto);
    const TPosFonte& FonteAtual() const { return fonte_; }

private:
    bool tratarTag(const QString& nome, bool fecha, const QString& texto, qsizetype& pos);
    void regua(QChar c);
    void corte(bool parcial);
    void fonte(const TPosFonte& nova);
    void descarregaTexto();
    void inicioDeSaida(bool comTexto = true);
    void fimDeLinha();
    void margemDireita();

    ISaidaPosPrinter& saida_;
    TConfigTags config_;
    TPosFonte fonte_;
    TPosAlinhamento alinhamento_ = TPosAlinhamento::alEsquerda; // wanted
    TPosAlinhamento emitido_ = TPosAlinhamento::alEsquerda;     // in force on the printer
    bool linhaIniciada_ = false;
    bool margemPosta_ = false; // the left margin of the current line went out
    struct Bloco {
        QString nome;
        TPosAlinhamento anterior;
    };
    std::vector<Bloco> blocos_;
    QString pendente_;
};

} // namespace qelt::posprinter
