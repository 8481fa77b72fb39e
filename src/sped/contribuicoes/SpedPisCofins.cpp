/*
 * Generates the whole EFD Contribuições file by driving its blocks in order. IniciaGeracao checks
 * the period and path, prepares the output and zeroes the counters; the write calls need it first.
 * Each block then pulls the unwritten blocks before it along FCadeia, reports its registers to the
 * 9900 tally and is finalized, and block 9 closes the file with the totals. The public steps run
 * under Protegido, so a failure drops the output and the filled registers.
 */
#include "sped/contribuicoes/SpedPisCofins.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>

namespace qelt::sped::contribuicoes {

namespace {
QString DataCurta(const QDate& d) {
    // day first whatever the process locale
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

TVizeSPEDPisCofins::TVizeSPEDPisCofins() : FRelogio(&os::RelogioSistema()) {
    FBloco_0 = std::make_unique<TBloco_0>();
    FBloco_A = std::make_unique<TBloco_A>();
    FBloco_C = std::make_unique<TBloco_C>();
    FEventsBloco_C = std::make_unique<TEventsBloco_C>(this);
    FBloco_D = std::make_unique<TBloco_D>();
    FBloco_F = std::make_unique<TBloco_F>();
    FBloco_I = std::make_unique<TBloco_I>();
    FBloco_M = std::make_unique<TBloco_M>();
    FBloco_P = std::make_unique<TBloco_P>();
    FBloco_1 = std::make_unique<TBloco_1>();
    FBloco_9 = std::make_unique<TBloco_9>();
    DefineBlocos({FBloco_0.get(), FBloco_A.get(), FBloco_C.get(), FBloco_D.get(), FBloco_F.get(),
                  FBloco_I.get(), FBloco_M.get(), FBloco_P.get(), FBloco_1.get(), FBloco_9.get()},
                 FBloco_9.get());
    // I follows F, but M follows F too: block I is not on the chain the later blocks pull.
    FCadeia = {{FBloco_A.get(), nullptr},        {FBloco_C.get(), FBloco_A.get()},
               {FBloco_D.get(), FBloco_C.get()}, {FBloco_F.get(), FBloco_D.get()},
               {FBloco_I.get(), FBloco_F.get()}, {FBloco_M.get(), FBloco_F.get()},
               {FBloco_P.get(), FBloco_M.get()}, {FBloco_1.get(), FBloco_P.get()}};
    // The blocks start without data, so one the caller does not touch gets only its opening and
    // closing lines. Bloco_0 is a borrowed pointer; FBloco_0 keeps the ownership.
    for (const TElo& e : FCadeia) {
        e.bloco->Abertura().IND_MOV = imSemDados;
        e.bloco->Bloco_0 = FBloco_0.get();
    }
    // The application directory is known only when a QCoreApplication exists; without one the
    // current directory is the default.
    SetPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    SetDelimitador(QStringLiteral("|"));
    SetReplaceDelimitador(false);
    SetCurMascara(QStringLiteral("#0.00"));
    SetTrimString(true);
}

TVizeSPEDPisCofins::~TVizeSPEDPisCofins() = default;

// Finds the block's link by address. The callers here pass blocks of the chain; another block
// would get the link of block A.
const TVizeSPEDPisCofins::TElo& TVizeSPEDPisCofins::EloDe(const TBlocoAposZero& b) const {
    for (const TElo& e : FCadeia)
        if (e.bloco == &b) return e;
    return FCadeia.front();
}

// Inicio picks the field of register 0000: true sets DT_INI, false sets DT_FIN.
void TVizeSPEDPisCofins::PeriodoDoRegistro0000(bool Inicio, const QDate& Value) {
    (Inicio ? FBloco_0->Registro0000()->DT_INI : FBloco_0->Registro0000()->DT_FIN) = Value;
}

// Runs a step and, on any exception, cancels the generation and passes the same exception on.
// Steps nest, as when SaveFileTXT calls WriteBloco_0, so Cancela can run more than once for one
// failure.
void TVizeSPEDPisCofins::Protegido(const std::function<void()>& passo) {
    try {
        passo();
    } catch (...) {
        Cancela();
        throw;
    }
}

// Returns the object to its state before IniciaGeracao, but the registers are emptied too: after a
// failure, even a missing date, the caller has to fill them again.
void TVizeSPEDPisCofins::Cancela() {
    UsaSaida(nullptr); // the temporary file goes with it
    LimpaRegistros();
    FTXT.Conteudo.clear();
    FInicializado = false;
}

void TVizeSPEDPisCofins::ExigeInicio() const {
    if (!FInicializado) throw qelt::Exception(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
}

void TVizeSPEDPisCofins::IniciaGeracao() {
    // A second call does nothing, which lets SaveFileTXT follow a start made by the caller.
    if (FInicializado) return;
    Protegido([this] {
        if (FDT_INI.isNull())
            throw qelt::Exception(
                QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
        if (FDT_FIN.isNull())
            throw qelt::Exception(
                QStringLiteral("Informe a data final das informações contidas no arquivo!"));
        if (FArquivo.trimmed().isEmpty() || FPath.trimmed().isEmpty())
            throw qelt::Exception(QStringLiteral("Caminho ou nome do arquivo não informado!"));

        PreparaSaida();

        // The clock is read in local time, so the day that limits the final date changes at local
        // midnight. The current day itself is accepted.
        const QDate hoje = FRelogio->Agora().toLocalTime().date();
        FTXT.Check(
            FDT_INI.day() == 1,
            QStringLiteral(
                "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"));
        FTXT.Check(FDT_FIN >= FDT_INI,
                   QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
        FTXT.Check(FDT_FIN <= hoje,
                   QStringLiteral(
                       "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!"),
                   {DataCurta(FDT_FIN), DataCurta(hoje)});
        // daysInMonth follows leap years: for February 2024 the 29th passes and the 28th does not.
        FTXT.Check(FDT_FIN.day() == FDT_FIN.daysInMonth(),
                   QStringLiteral(
                       "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"));

        // The counters and the 9900 tally must start empty, because the writing adds to them and
        // block 9 sums them.
        FBloco_0->Registro0990()->QTD_LIN_0 = 0;
        for (const TElo& e : FCadeia)
            e.bloco->QtdLin() = 0;
        FBloco_9->Registro9990()->QTD_LIN_9 = 0;
        FBloco_9->Registro9999()->QTD_LIN = 0;
        FBloco_9->Registro9900()->Clear();
        // Set last, so a start that fails part of the way does not open the write calls.
        FInicializado = true;
    });
}

void TVizeSPEDPisCofins::LimpaRegistros() {
    for (TVizeSPED* b : Blocos())
        b->LimpaRegistros();
    // Clearing can replace the opening registers, as the blocks in EPCBlocosSemRegistros.h do, so
    // the indicator is set again afterwards.
    for (const TElo& e : FCadeia)
        e.bloco->Abertura().IND_MOV = imSemDados;
}

// Writes the file in one call. Only blocks with data are asked for, and the others are pulled in.
// With data in C and M alone, C pulls A, M pulls F and F pulls D, then block 9 pulls 1, which
// pulls P. Block I, which no other block pulls, is left out unless it has data.
void TVizeSPEDPisCofins::SaveFileTXT() {
    Protegido([this] {
        IniciaGeracao();
        WriteBloco_0();
        for (const TElo& e : FCadeia)
            if (e.bloco->Abertura().IND_MOV == imComDados) Escreve(*e.bloco, true);
        WriteBloco_9();
    });
    // Reached only on success, as a failure has already cleared the same state and left through
    // the exception. A new file then needs its registers filled again.
    LimpaRegistros();
    FTXT.Conteudo.clear();
    FInicializado = false;
}

// Writes block 0 once. It has no link in the chain, so block A, the link without a predecessor,
// calls it.
void TVizeSPEDPisCofins::Escreve0() {
    TBloco_0& b = *FBloco_0;
    if (b.Gravado) return;
    Registro9900(QStringLiteral("0000"), 1);
    b.WriteRegistro0000();
    b.WriteRegistro0001();
    Registro9900(QStringLiteral("0001"), 1);
    if (b.Registro0001()->IND_MOV == imComDados)
        for (const auto& [reg, quantidade] : b.Entradas())
            Registro9900(reg, quantidade);
    Registro9900(QStringLiteral("0990"), 1);
    b.WriteRegistro0990();
    Finaliza(b);
}

// Tells whether the block belongs in this file. Block P must have its period and, if it has data,
// at least one register 0145 counted in block 0; an empty P needs only the period.
bool TVizeSPEDPisCofins::Incluido(const TBlocoAposZero& bloco) const {
    if (&bloco == FBloco_I.get()) return FDT_INI >= kInicioBlocoI;
    if (&bloco == FBloco_P.get())
        return FBloco_P->NoPeriodo() &&
               (FBloco_0->Registro0145Count > 0 || FBloco_P->RegistroP001()->IND_MOV == imSemDados);
    return true;
}

void TVizeSPEDPisCofins::Escreve(TBlocoAposZero& b, bool fechaBloco) {
    if (b.Gravado) return;
    // Earlier blocks come first, and an earlier block still open is closed here, since the
    // recursive call passes true. Only then is Incluido asked, which for block P depends on a
    // count kept by block 0.
    const TElo& elo = EloDe(b);
    if (!elo.anterior)
        Escreve0();
    else if (!elo.anterior->Gravado)
        Escreve(*elo.anterior, true);
    // A block left out is still finalized, but gets no line and no entry in the 9900 tally.
    if (!Incluido(b)) {
        Finaliza(b);
        return;
    }
    b.WriteAbertura();
    const bool comDados = b.Abertura().IND_MOV == imComDados;
    // A block without data has no later portion to wait for, so it is closed at once whatever the
    // caller asked. An empty D gives D001 and D990, each counted once.
    if (!comDados) fechaBloco = true;
    if (fechaBloco) {
        Registro9900(b.Letra() + QStringLiteral("001"), 1);
        if (comDados)
            for (const auto& [reg, quantidade] : b.Entradas())
                Registro9900(reg, quantidade);
        Registro9900(b.Letra() + QStringLiteral("990"), 1);
        b.WriteFechamento();
    }
    Finaliza(b, fechaBloco);
}

void TVizeSPEDPisCofins::Escreve9() {
    if (FBloco_9->Gravado) return;
    // Pulls in whatever is still unwritten, from block 1 back to block 0, except block I. The sum
    // below needs their final counters.
    Escreve(*FBloco_1, true);
    // block I counts only where its period lets it be written
    int outros = FBloco_0->Registro0990()->QTD_LIN_0;
    for (const TElo& e : FCadeia)
        if (e.bloco != FBloco_I.get() || FDT_INI >= kInicioBlocoI) outros += e.bloco->QtdLin();
    EscreveBloco9(outros);
}

void TVizeSPEDPisCofins::WriteBloco_0() {
    Protegido([this] {
        ExigeInicio();
        Escreve0();
    });
}

// Common path of the single-block calls. The start is checked inside the protection, so a call
// made before IniciaGeracao also clears the filled registers.
void TVizeSPEDPisCofins::EscreveProtegido(TBlocoAposZero& bloco, bool fechaBloco) {
    Protegido([&] {
        ExigeInicio();
        Escreve(bloco, fechaBloco);
    });
}

// False leaves the block open for another portion, provided it has data; the last portion passes
// true. Blocks A and C offer this choice, while the calls for the later blocks always close.
void TVizeSPEDPisCofins::WriteBloco_A(bool FechaBloco) {
    EscreveProtegido(*FBloco_A, FechaBloco);
}
void TVizeSPEDPisCofins::WriteBloco_C(bool FechaBloco) {
    EscreveProtegido(*FBloco_C, FechaBloco);
}
void TVizeSPEDPisCofins::WriteBloco_D() {
    EscreveProtegido(*FBloco_D, true);
}
void TVizeSPEDPisCofins::WriteBloco_F() {
    EscreveProtegido(*FBloco_F, true);
}
void TVizeSPEDPisCofins::WriteBloco_I() {
    EscreveProtegido(*FBloco_I, true);
}
void TVizeSPEDPisCofins::WriteBloco_M() {
    EscreveProtegido(*FBloco_M, true);
}
void TVizeSPEDPisCofins::WriteBloco_P() {
    EscreveProtegido(*FBloco_P, true);
}
void TVizeSPEDPisCofins::WriteBloco_1() {
    EscreveProtegido(*FBloco_1, true);
}

// The last step for a caller who writes block by block. The cleanup after success belongs to
// SaveFileTXT and is not done here.
void TVizeSPEDPisCofins::WriteBloco_9() {
    Protegido([this] {
        ExigeInicio();
        Escreve9();
    });
}

} // namespace qelt::sped::contribuicoes
