#pragma once
#include "sped/EFDBloco_9_Class.h"
#include "sped/Sped.h"

#include <QDate>
#include <memory>
#include <vector>

namespace qelt::sped {

// What the components of both SPED files share: the file's folder and name, the format
// settings and the period handed to every block writer, the one output of a generation
// and the steps of closing a block.
class TComponenteSPED {
public:
    virtual ~TComponenteSPED() = default;
    TComponenteSPED(const TComponenteSPED&) = delete;
    TComponenteSPED& operator=(const TComponenteSPED&) = delete;

    const QString& Path() const { return FPath; }
    // The trimmed folder with a trailing separator (an empty one stays empty).
    void SetPath(const QString& Value);
    const QString& Arquivo() const { return FArquivo; }
    // A name with a folder keeps the name and moves the folder into Path.
    void SetArquivo(const QString& Value);
    int LinhasBuffer() const { return FTXT.LinhasBuffer(); }
    void SetLinhasBuffer(int Value) { FTXT.SetLinhasBuffer(Value); }
    const QString& Delimitador() const { return FDelimitador; }
    void SetDelimitador(const QString& Value);
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool Value);
    bool TrimString() const { return FTrimString; }
    void SetTrimString(bool Value);
    const QString& CurMascara() const { return FCurMascara; }
    void SetCurMascara(const QString& Value);
    const TErrorEvent& OnError() const { return FOnError; }
    void SetOnError(TErrorEvent Value);

    const QStringList& Conteudo() const { return FTXT.Conteudo; }
    const QDate& DT_INI() const { return FDT_INI; }
    void SetDT_INI(const QDate& Value);
    const QDate& DT_FIN() const { return FDT_FIN; }
    void SetDT_FIN(const QDate& Value);

protected:
    TComponenteSPED();
    // The block writers in file order, block 9 last; called once by the constructor.
    void DefineBlocos(std::vector<TVizeSPED*> Blocos, TBloco_9* Bloco9);
    const std::vector<TVizeSPED*>& Blocos() const { return FBlocos; }
    // The period also goes into register 0000, which each file declares on its own.
    virtual void PeriodoDoRegistro0000(bool Inicio, const QDate& Value) = 0;

    // The file Path + Arquivo opened under its temporary name for a new generation, and
    // every block writer set on it, not written and empty.
    void PreparaSaida();
    // Hands the generation's output to every writer; null ends it (the file is dropped
    // unless it was concluded).
    void UsaSaida(std::shared_ptr<TSaidaTXT> saida);
    void Registro9900(const QString& reg, int quantidade);
    // The block's lines reach the file and it is marked written (or left open).
    void Finaliza(TVizeSPED& bloco, bool gravado = true);
    // Block 9 after every other block: 9001, the 9900 lines (with their own four entries),
    // 9990 and 9999 with the total of lines; then the file takes its name.
    void EscreveBloco9(int LinhasDosOutrosBlocos);

    TVizeTXTClass FTXT; // carries the file name and the buffer size
    std::shared_ptr<TSaidaTXT> FSaida;
    QString FPath;
    QString FArquivo;
    QString FDelimitador;
    bool FReplaceDelimitador = false;
    bool FTrimString = false;
    QString FCurMascara;
    TErrorEvent FOnError;
    QDate FDT_INI;
    QDate FDT_FIN;

private:
    std::vector<TVizeSPED*> FBlocos;
    TBloco_9* FBloco9 = nullptr;
};

} // namespace qelt::sped
