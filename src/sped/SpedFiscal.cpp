/*
 * Drives the writing of a whole EFD file, block by block, in the order 0, B, C, D, E, G, H, K, 1,
 * 9. IniciaGeracao checks the settings and zeroes the line counters, and must run before the first
 * block. Each later writer returns at once if its block is already Gravado and otherwise first
 * calls the writer of the block before it, so asking for a late block pulls in the earlier ones.
 * Along the way the 9900 entries are collected, one per register code written, and block 9 closes
 * the file with them and the sum of the other blocks' line counters.
 */
#include "sped/SpedFiscal.h"

#include <QCoreApplication>
#include <QDir>
#include <system_error>

namespace qelt::sped {

namespace {
// Compared with the start of the period alone; a file that starts earlier gets neither the opening
// nor the closing of that block.
const QDate kInicioBlocoB(2019, 1, 1);
const QDate kInicioBlocoG(2011, 1, 1);
const QDate kInicioBlocoK(2016, 1, 1);

[[noreturn]] void CampoVazio(const QString& msg) {
    throw EVizeSPEDFiscalException(msg);
}
} // namespace

TVizeSPEDFiscal::TVizeSPEDFiscal() {
    FBloco_0 = std::make_unique<TBloco_0>();
    FBloco_1 = std::make_unique<TBloco_1>();
    FBloco_B = std::make_unique<TBloco_B>();
    FBloco_C = std::make_unique<TBloco_C>();
    FBloco_D = std::make_unique<TBloco_D>();
    FBloco_E = std::make_unique<TBloco_E>();
    FBloco_G = std::make_unique<TBloco_G>();
    FBloco_H = std::make_unique<TBloco_H>();
    FBloco_K = std::make_unique<TBloco_K>();
    FBloco_9 = std::make_unique<TBloco_9>();
    // The list follows the order of writing, so block 1 stands after K and just before 9; block 9
    // is also passed apart from the others.
    DefineBlocos({FBloco_0.get(), FBloco_B.get(), FBloco_C.get(), FBloco_D.get(), FBloco_E.get(),
                  FBloco_G.get(), FBloco_H.get(), FBloco_K.get(), FBloco_1.get(), FBloco_9.get()},
                 FBloco_9.get());
    // These blocks get a plain pointer to block 0, which stays owned here. Block 0 itself and
    // block 9 are left out.
    for (TBlocoEFD* b :
         std::initializer_list<TBlocoEFD*>{FBloco_1.get(), FBloco_B.get(), FBloco_C.get(), FBloco_D.get(),
                                           FBloco_E.get(), FBloco_G.get(), FBloco_H.get(), FBloco_K.get()})
        b->Bloco_0 = FBloco_0.get();

    // applicationDirPath() needs an application object, and an empty path would make SetPath throw
    // out of this constructor, hence the fallback to the current directory.
    SetPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    SetDelimitador(QStringLiteral("|"));
    SetReplaceDelimitador(false);
    SetCurMascara(QStringLiteral("#0.00"));
    SetTrimString(true);

    FEventsBloco_0 = std::make_unique<TEventsBloco_0>(this, *FBloco_0);
    FEventsBloco_B = std::make_unique<TEventsBloco_B>(this);
    FEventsBloco_C = std::make_unique<TEventsBloco_C>(this);
    FChecksBloco_C = std::make_unique<TChecksBloco_C>(this);
    // Block C receives plain pointers; the events and checks objects remain owned by this
    // component.
    FBloco_C->EventsBloco_C = FEventsBloco_C.get();
    FBloco_C->ChecksBloco_C = FChecksBloco_C.get();
    FEventsBloco_D = std::make_unique<TEventsBloco_D>(this, *FBloco_D);
    FEventsBloco_E = std::make_unique<TEventsBloco_E>(this, *FBloco_E);
}

TVizeSPEDFiscal::~TVizeSPEDFiscal() = default;

void TVizeSPEDFiscal::SetPath(const QString& Value) {
    if (Value.isEmpty()) CampoVazio(QStringLiteral("Campo não pode ser vazio!"));
    TComponenteSPED::SetPath(Value);
}

void TVizeSPEDFiscal::SetDelimitador(const QString& Value) {
    if (Value.isEmpty()) CampoVazio(QStringLiteral("Campo não pode ser vazio!"));
    TComponenteSPED::SetDelimitador(Value);
}

// An empty mask is refused because "#" is the way to ask for none, as the message tells the user.
void TVizeSPEDFiscal::SetCurMascara(const QString& Value) {
    if (Value.isEmpty())
        CampoVazio(QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    TComponenteSPED::SetCurMascara(Value);
}

// Both branches are lvalues of the same type, so the conditional can be assigned to: true sets
// DT_INI of register 0000, false sets DT_FIN.
void TVizeSPEDFiscal::PeriodoDoRegistro0000(bool Inicio, const QDate& Value) {
    (Inicio ? FBloco_0->Registro0000()->DT_INI : FBloco_0->Registro0000()->DT_FIN) = Value;
}

// Calling this again during a generation does nothing, so SaveFileTXT may follow an explicit call.
// Missing dates, path or file name throw before the output is prepared.
void TVizeSPEDFiscal::IniciaGeracao() {
    if (FInicializado) return;
    if (FDT_INI.isNull())
        throw EVizeSPEDFiscalException(
            QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
    if (FDT_FIN.isNull())
        throw EVizeSPEDFiscalException(
            QStringLiteral("Informe a data final das informações contidas no arquivo!"));
    if (FArquivo.trimmed().isEmpty() || FPath.trimmed().isEmpty())
        throw EVizeSPEDFiscalException(QStringLiteral("Caminho ou nome do arquivo não informado!"));

    PreparaSaida();

    // The three period rules run on dates already known not to be null. For example, 2024-02-01 to
    // 2024-02-29 meets them all, while an end on 2024-02-28 breaks the last one, as daysInMonth()
    // gives 29. A period of several whole months also passes.
    FTXT.Check(FDT_INI.day() == 1,
               QStringLiteral(
                   "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"));
    FTXT.Check(FDT_FIN >= FDT_INI,
               QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
    FTXT.Check(
        FDT_FIN.day() == FDT_FIN.daysInMonth(),
        QStringLiteral("CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"));

    // Every counter is zeroed, even for blocks the period may leave out, because WriteBloco_9 adds
    // them all up regardless.
    FBloco_0->Registro0990()->QTD_LIN_0 = 0;
    FBloco_1->Registro1990()->QTD_LIN_1 = 0;
    FBloco_B->RegistroB990()->QTD_LIN_B = 0;
    FBloco_C->RegistroC990()->QTD_LIN_C = 0;
    FBloco_D->RegistroD990()->QTD_LIN_D = 0;
    FBloco_E->RegistroE990()->QTD_LIN_E = 0;
    FBloco_G->RegistroG990()->QTD_LIN_G = 0;
    FBloco_K->RegistroK990()->QTD_LIN_K = 0;
    FBloco_H->RegistroH990()->QTD_LIN_H = 0;
    FBloco_9->Registro9990()->QTD_LIN_9 = 0;
    FBloco_9->Registro9999()->QTD_LIN = 0;
    // Entries kept from an earlier generation would otherwise be listed again in this file.
    FBloco_9->Registro9900()->Clear();

    // Raised last, so an exception above leaves it false and the next call repeats all the checks.
    FInicializado = true;
}

void TVizeSPEDFiscal::LimpaRegistros() {
    for (TVizeSPED* b : Blocos())
        b->LimpaRegistros();
}

void TVizeSPEDFiscal::SaveFileTXT() {
    try {
        IniciaGeracao();
        WriteBloco_0();
        WriteBloco_B();
        WriteBloco_C(true);
        WriteBloco_D();
        WriteBloco_E();
        WriteBloco_G();
        WriteBloco_H();
        WriteBloco_K();
        WriteBloco_1();
        WriteBloco_9();
    } catch (...) {
        // The output is detached before the cleanup, and the exception goes on to the caller once
        // the state is reset. The flag must drop here too, or the next IniciaGeracao would return
        // without checking or preparing anything.
        UsaSaida(nullptr);
        LimpaRegistros();
        FTXT.Conteudo.clear();
        FInicializado = false;
        throw;
    }
    LimpaRegistros();
    FTXT.Conteudo.clear();
    FInicializado = false;
}

void TVizeSPEDFiscal::CancelaGeracao() {
    UsaSaida(nullptr);
    LimpaRegistros();
    FInicializado = false;
}

// Common sequence of the blocks other than 0, C and 9. The list of entries comes as a function,
// not a value, because the counters it reads are filled while the opening is written. For letter
// "E" the entries run E001, then the registers counted, then E990.
template <class TAbertura, class TFechamento>
void TVizeSPEDFiscal::EscreveBloco(const QString& letra, const TOpenBlocos& abertura,
                                   TAbertura escreveAbertura, const std::function<Entradas()>& entradas,
                                   TFechamento escreveFechamento) {
    escreveAbertura();
    Registro9900(letra + QStringLiteral("001"), 1);
    // IND_MOV is read through the reference after the opening has been written. An empty function
    // is accepted and adds no entries between 001 and 990.
    if (abertura.IND_MOV == imComDados && entradas)
        for (const auto& [reg, quantidade] : entradas())
            Registro9900(reg, quantidade);
    Registro9900(letra + QStringLiteral("990"), 1);
    escreveFechamento();
}

TVizeSPEDFiscal::Entradas TVizeSPEDFiscal::EntradasBloco_0() const {
    const TBloco_0& b = *FBloco_0;
    // A register is listed when its lines were written: the writer's date and version
    // gates already decide that, so the counters are the whole story.
    Entradas e;
    // Registers with a zero counter get no entry, so 9900 never lists a code with quantity 0 from
    // here.
    auto conta = [&](const char* reg, int quantidade) {
        if (quantidade > 0) e.append({QString::fromLatin1(reg), quantidade});
    };
    conta("0005", b.Registro0005Count);
    conta("0015", b.Registro0015Count);
    // Added without looking at a counter, always as one line; WriteBloco_0 asks for this list only
    // when the block has data.
    e.append({QStringLiteral("0100"), 1});
    conta("0150", b.Registro0150Count);
    conta("0175", b.Registro0175Count);
    conta("0190", b.Registro0190Count);
    conta("0200", b.Registro0200Count);
    conta("0205", b.Registro0205Count);
    conta("0206", b.Registro0206Count);
    conta("0210", b.Registro0210Count);
    conta("0220", b.Registro0220Count);
    conta("0221", b.Registro0221Count);
    conta("0300", b.Registro0300Count);
    conta("0305", b.Registro0305Count);
    conta("0400", b.Registro0400Count);
    conta("0450", b.Registro0450Count);
    conta("0460", b.Registro0460Count);
    conta("0500", b.Registro0500Count);
    conta("0600", b.Registro0600Count);
    return e;
}

void TVizeSPEDFiscal::WriteBloco_0() {
    if (FBloco_0->Gravado) return;
    // The chain of writers ends here, so calling a later block first without IniciaGeracao also
    // raises this error.
    if (!FInicializado)
        throw EVizeSPEDFiscalException(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
    TBloco_0& b = *FBloco_0;
    b.WriteRegistro0000();
    Registro9900(QStringLiteral("0000"), 1);
    b.WriteRegistro0001();
    Registro9900(QStringLiteral("0001"), 1);
    // Decided by block 0 itself and kept outside the IND_MOV test, so the entry does not depend on
    // the block having data.
    if (b.Grava0002()) Registro9900(QStringLiteral("0002"), 1);
    if (b.Registro0001()->IND_MOV == imComDados)
        for (const auto& [reg, quantidade] : EntradasBloco_0())
            Registro9900(reg, quantidade);
    Registro9900(QStringLiteral("0990"), 1);
    b.WriteRegistro0990();
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_B() {
    if (FBloco_B->Gravado) return;
    if (!FBloco_0->Gravado) WriteBloco_0();
    TBloco_B& b = *FBloco_B;
    // A period starting 2018-12-01 writes no B001 or B990, one starting 2019-01-01 writes both.
    // Finaliza runs in either case, as WriteBloco_C looks at this block's Gravado flag.
    if (FDT_INI >= kInicioBlocoB)
        EscreveBloco(
            QStringLiteral("B"), *b.RegistroB001(), [&] { b.WriteRegistroB001(); },
            [&] { return EntradasDe(b); }, [&] { b.WriteRegistroB990(); });
    Finaliza(b);
}

// With FechaBloco false and data present, just the opening's writer and Finaliza run; the 9900
// entries and C990 are left to a later call with true, such as the one WriteBloco_D makes while
// this block is not Gravado.
void TVizeSPEDFiscal::WriteBloco_C(bool FechaBloco) {
    if (FBloco_C->Gravado) return;
    if (!FBloco_B->Gravado) WriteBloco_B();
    TBloco_C& b = *FBloco_C;
    b.WriteRegistroC001();
    // A block without movement has nothing to continue, so it is closed at once whatever the
    // caller asked.
    if (b.RegistroC001()->IND_MOV == imSemDados) FechaBloco = true;
    if (FechaBloco) {
        Registro9900(QStringLiteral("C001"), 1);
        if (b.RegistroC001()->IND_MOV == imComDados)
            for (const auto& [reg, quantidade] : EntradasDe(b))
                Registro9900(reg, quantidade);
        Registro9900(QStringLiteral("C990"), 1);
        b.WriteRegistroC990();
    }
    Finaliza(b, FechaBloco);
}

void TVizeSPEDFiscal::WriteBloco_D() {
    if (FBloco_D->Gravado) return;
    if (!FBloco_C->Gravado) WriteBloco_C(true);
    TBloco_D& b = *FBloco_D;
    EscreveBloco(
        QStringLiteral("D"), *b.RegistroD001(), [&] { b.WriteRegistroD001(); }, [&] { return EntradasDe(b); },
        [&] { b.WriteRegistroD990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_E() {
    if (FBloco_E->Gravado) return;
    if (!FBloco_D->Gravado) WriteBloco_D();
    TBloco_E& b = *FBloco_E;
    EscreveBloco(
        QStringLiteral("E"), *b.RegistroE001(), [&] { b.WriteRegistroE001(); }, [&] { return EntradasDe(b); },
        [&] { b.WriteRegistroE990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_G() {
    if (FBloco_G->Gravado) return;
    if (!FBloco_E->Gravado) WriteBloco_E();
    TBloco_G& b = *FBloco_G;
    if (FDT_INI >= kInicioBlocoG)
        EscreveBloco(
            QStringLiteral("G"), *b.RegistroG001(), [&] { b.WriteRegistroG001(); },
            [&] { return EntradasDe(b); }, [&] { b.WriteRegistroG990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_H() {
    if (FBloco_H->Gravado) return;
    if (!FBloco_G->Gravado) WriteBloco_G();
    TBloco_H& b = *FBloco_H;
    EscreveBloco(
        QStringLiteral("H"), *b.RegistroH001(), [&] { b.WriteRegistroH001(); }, [&] { return EntradasDe(b); },
        [&] { b.WriteRegistroH990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_K() {
    if (FBloco_K->Gravado) return;
    if (!FBloco_H->Gravado) WriteBloco_H();
    TBloco_K& b = *FBloco_K;
    if (FDT_INI >= kInicioBlocoK)
        EscreveBloco(
            QStringLiteral("K"), *b.RegistroK001(), [&] { b.WriteRegistroK001(); },
            [&] { return EntradasDe(b); }, [&] { b.WriteRegistroK990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_1() {
    if (FBloco_1->Gravado) return;
    // K is the predecessor here, not block 0: the digit in the name does not give the place in the
    // file.
    if (!FBloco_K->Gravado) WriteBloco_K();
    TBloco_1& b = *FBloco_1;
    EscreveBloco(
        QStringLiteral("1"), *b.Registro1001(), [&] { b.WriteRegistro1001(); }, [&] { return EntradasDe(b); },
        [&] { b.WriteRegistro1990(); });
    Finaliza(b);
}

void TVizeSPEDFiscal::WriteBloco_9() {
    if (FBloco_9->Gravado) return;
    if (!FBloco_1->Gravado) WriteBloco_1();
    // The sum covers the nine blocks before this one and none of block 9's own lines. Blocks
    // skipped by their start date add the zero set in IniciaGeracao: for a period starting
    // 2015-06-01 that is B and K, while G is counted.
    EscreveBloco9(FBloco_0->Registro0990()->QTD_LIN_0 + FBloco_1->Registro1990()->QTD_LIN_1 +
                  FBloco_B->RegistroB990()->QTD_LIN_B + FBloco_C->RegistroC990()->QTD_LIN_C +
                  FBloco_D->RegistroD990()->QTD_LIN_D + FBloco_E->RegistroE990()->QTD_LIN_E +
                  FBloco_G->RegistroG990()->QTD_LIN_G + FBloco_H->RegistroH990()->QTD_LIN_H +
                  FBloco_K->RegistroK990()->QTD_LIN_K);
}

} // namespace qelt::sped
