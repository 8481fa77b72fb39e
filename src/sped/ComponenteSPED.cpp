/*
 * Hands the file name, format settings and period to the block writers and takes the output from
 * opening to its final name. The setters reach only writers already registered, so DefineBlocos
 * comes first. A generation runs PreparaSaida, the writes of the blocks, each closed by Finaliza,
 * and then EscreveBloco9, all on one shared output.
 */
#include "sped/ComponenteSPED.h"

#include <algorithm>

namespace qelt::sped {

TComponenteSPED::TComponenteSPED() {
    FTXT.SetLinhasBuffer(1000);
}

// The raw pointers are kept without ownership, so the writers must live as long as they are used
// here.
void TComponenteSPED::DefineBlocos(std::vector<TVizeSPED*> Blocos, TBloco_9* Bloco9) {
    FBlocos = std::move(Blocos);
    FBloco9 = Bloco9;
}

void TComponenteSPED::SetPath(const QString& Value) {
    FPath = Value.trimmed();
    if (!FPath.isEmpty() && !FPath.endsWith(QLatin1Char('/')) && !FPath.endsWith(QLatin1Char('\\')))
        FPath += QLatin1Char('/');
}

// "out/efd.txt" gives the name "efd.txt" and the path "out/"; a bare name leaves the path as it
// was.
void TComponenteSPED::SetArquivo(const QString& Value) {
    if (Value == FArquivo) return;
    const qsizetype barra =
        std::max(Value.lastIndexOf(QLatin1Char('/')), Value.lastIndexOf(QLatin1Char('\\')));
    FArquivo = Value.mid(barra + 1);
    if (barra >= 0) SetPath(Value.left(barra + 1));
}

void TComponenteSPED::SetDelimitador(const QString& Value) {
    FDelimitador = Value;
    for (TVizeSPED* b : FBlocos)
        b->Delimitador = Value;
}

void TComponenteSPED::SetReplaceDelimitador(bool Value) {
    FReplaceDelimitador = Value;
    for (TVizeSPED* b : FBlocos)
        b->SetReplaceDelimitador(Value);
}

void TComponenteSPED::SetTrimString(bool Value) {
    FTrimString = Value;
    for (TVizeSPED* b : FBlocos)
        b->TrimString = Value;
}

void TComponenteSPED::SetCurMascara(const QString& Value) {
    FCurMascara = Value;
    for (TVizeSPED* b : FBlocos)
        b->CurMascara = Value;
}

void TComponenteSPED::SetOnError(TErrorEvent Value) {
    FOnError = std::move(Value);
    FTXT.OnError = FOnError;
    for (TVizeSPED* b : FBlocos)
        b->OnError = FOnError;
}

void TComponenteSPED::SetDT_INI(const QDate& Value) {
    FDT_INI = Value;
    for (TVizeSPED* b : FBlocos)
        b->DT_INI = Value;
    // Register 0000 keeps its own copy of the date, which its line prints, while the writers test
    // theirs.
    PeriodoDoRegistro0000(true, Value);
}

void TComponenteSPED::SetDT_FIN(const QDate& Value) {
    FDT_FIN = Value;
    for (TVizeSPED* b : FBlocos)
        b->DT_FIN = Value;
    PeriodoDoRegistro0000(false, Value);
}

void TComponenteSPED::PreparaSaida() {
    FTXT.SetNomeArquivo(FPath + FArquivo);
    FTXT.Conteudo.clear();
    UsaSaida(std::make_shared<TSaidaTXT>(FTXT.NomeArquivo()));
    for (TVizeSPED* b : FBlocos) {
        b->SetNomeArquivo(FTXT.NomeArquivo());
        // The writers take the buffer size here, so a later SetLinhasBuffer waits for the next
        // generation.
        b->SetLinhasBuffer(FTXT.LinhasBuffer());
        b->Gravado = false;
        b->Conteudo.clear();
    }
}

void TComponenteSPED::UsaSaida(std::shared_ptr<TSaidaTXT> saida) {
    FSaida = saida;
    FTXT.SetSaida(saida);
    for (TVizeSPED* b : FBlocos)
        b->SetSaida(saida);
}

void TComponenteSPED::Registro9900(const QString& reg, int quantidade) {
    TRegistro9900* r = FBloco9->Registro9900()->New();
    r->REG_BLC = reg;
    r->QTD_REG_BLC = quantidade;
}

void TComponenteSPED::Finaliza(TVizeSPED& bloco, bool gravado) {
    // Has to precede the clear, which would otherwise discard lines still waiting to be written.
    bloco.WriteBuffer();
    bloco.Conteudo.clear();
    bloco.Gravado = gravado;
}

void TComponenteSPED::EscreveBloco9(int LinhasDosOutrosBlocos) {
    TBloco_9& b = *FBloco9;
    Registro9900(QStringLiteral("9001"), 1);
    b.WriteRegistro9001();
    // the 9900 lines count themselves and the 9990 and 9999 lines that follow
    Registro9900(QStringLiteral("9900"), b.Registro9900()->Count() + 1 + 2);
    // With 10 entries from the other blocks, 9001 makes 11 and the 9900 entry says 11 + 1 + 2 =
    // 14, the size the list reaches with these last two. All must be in the list before it is
    // written.
    Registro9900(QStringLiteral("9990"), 1);
    Registro9900(QStringLiteral("9999"), 1);
    b.WriteRegistro9900();
    b.WriteRegistro9990();
    b.Registro9999()->QTD_LIN = LinhasDosOutrosBlocos + b.Registro9990()->QTD_LIN_9;
    b.WriteRegistro9999();
    Finaliza(b);
    // Concluding comes before the release, because an output let go without it is dropped.
    if (FSaida) FSaida->Concluir();
    UsaSaida(nullptr);
}

} // namespace qelt::sped
