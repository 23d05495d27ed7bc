/*
 * Imports audio files as recordings, choosing the sound of each from its file name. importar takes
 * each path through naming, a file check, decoding, prepararToma and saving; the first step that
 * fails decides that file's result, and the next file is still tried. Decoding is asynchronous in
 * Qt, so decodificar waits in a local event loop: importar returns only when the whole list is
 * done, yet other events of the program are handled meanwhile.
 */
#include "tablero/sonido/importacion.h"

#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include "common/lesson_content.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <iterator>
#include <optional>

namespace tablero {

namespace {

// Lower case, without accents, spaces or hyphens: "Veintidós" and "veinti dos" alike.
QString plana(const QString& s) {
    // Decomposition splits "ó" into "o" and a combining mark, and the mark is then dropped as
    // neither letter nor number. "ñ" becomes "n" in the same way.
    QString r;
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing) r += c.toLower();
    }
    return r;
}

// A file decoded to 44,100 Hz mono 16-bit; nothing when the decoder could not read it.
std::optional<std::vector<int16_t>> decodificar(const QString& ruta) {
    QAudioFormat formato;
    formato.setSampleRate(kMuestrasPorSegundo);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    QAudioDecoder decodificador;
    decodificador.setAudioFormat(formato);
    // The back-end opens only an absolute file URL.
    decodificador.setSource(QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()));
    std::vector<int16_t> muestras;
    // Shared by the handlers below, which capture these locals by reference. They are bound to
    // bucle, so none of them can run once it is destroyed on return.
    bool fallo = false;
    QEventLoop bucle;
    QObject::connect(&decodificador, &QAudioDecoder::bufferReady, &bucle, [&] {
        const QAudioBuffer b = decodificador.read();
        // A back-end that gave another format than asked is not trusted.
        if (b.format().sampleRate() != kMuestrasPorSegundo || b.format().channelCount() != 1 ||
            b.format().sampleFormat() != QAudioFormat::Int16) {
            fallo = true;
            bucle.quit();
            return;
        }
        const int16_t* datos = b.constData<int16_t>();
        muestras.insert(muestras.end(), datos, datos + b.sampleCount());
        // Far beyond a spoken number: no need to read the rest.
        if (muestras.size() > 60 * static_cast<size_t>(kMuestrasPorSegundo)) bucle.quit();
    });
    QObject::connect(&decodificador, &QAudioDecoder::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&decodificador, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &bucle, [&] {
        fallo = true;
        bucle.quit();
    });
    // Bounds the wait for a back-end that reports neither an end nor an error; what was decoded by
    // then is discarded.
    QTimer::singleShot(20000, &bucle, [&] {
        fallo = true;
        bucle.quit();
    });
    decodificador.start();
    // An error raised inside start would call quit before the loop runs, where it has no effect,
    // and exec would then wait for the timeout.
    if (decodificador.error() != QAudioDecoder::NoError) return std::nullopt;
    bucle.exec();
    decodificador.stop();
    // Stopping at the sixty-second limit is no failure: the samples read so far are returned and
    // left for prepararToma to judge.
    if (fallo || muestras.empty()) return std::nullopt;
    return muestras;
}

}  // namespace

std::string sonidoDeArchivo(const QString& ruta) {
    const QString base = QFileInfo(ruta).completeBaseName().trimmed();
    bool esNumero = false;
    const int n = base.toInt(&esNumero);
    // Going through the integer drops leading zeros, so "07" gives "7" when that is in range. A
    // number out of range ends the search here and is not tried as a word.
    if (esNumero) return n >= kPrimerNumero && n <= kUltimoNumero ? std::to_string(n) : "";
    const QString nombre = plana(base);
    if (nombre.isEmpty()) return {};
    // The sound words' own keys are compared before the spoken words, so a file named by a key
    // gets that sound even if a spoken word reads the same.
    for (const char* p : common::kSoundWords)
        if (plana(QString::fromLatin1(p)) == nombre) return p;
    std::vector<std::string> sonidos = ordenDeSonidos({});
    sonidos.insert(sonidos.end(), std::begin(common::kSoundWords), std::end(common::kSoundWords));
    // Both languages are tried for each sound and its key is returned, so the Spanish and the
    // English word lead to the same sound. When two sounds match, the earlier in the list wins.
    for (const std::string& s : sonidos)
        for (auto idioma : {common::BuiltInVoice::spanish, common::BuiltInVoice::english})
            if (plana(palabraDeSonido(s, idioma)) == nombre) return s;
    return {};
}

std::vector<Importado> importar(const QStringList& rutas, const QString& voz, const std::string& sinNombre) {
    std::vector<Importado> resultados;
    for (const QString& ruta : rutas) {
        Importado r{ruta, sonidoDeArchivo(ruta), Importado::Resultado::sinNumero};
        // The fallback also applies to a number out of range, as both cases leave the name empty.
        // When sinNombre is empty too, the result stays sinNumero and the file is not opened.
        if (r.sonido.empty()) r.sonido = sinNombre;
        const QFileInfo info(ruta);
        if (r.sonido.empty()) {
        } else if (!info.isFile() || info.size() > kImportacionMaxima) {
            // A FIFO would keep the decoder waiting.
            r.resultado = Importado::Resultado::noEsArchivo;
        } else if (const auto muestras = decodificar(ruta); !muestras) {
            r.resultado = Importado::Resultado::noSeLee;
        } else {
            const Toma toma = prepararToma(*muestras);
            // The saving happens inside this chain, and only for a take that prepararToma found
            // correcta. A state other than silencio or correcta is reported as larga.
            r.resultado = toma.estado == Toma::Estado::silencio   ? Importado::Resultado::silencio
                          : toma.estado != Toma::Estado::correcta ? Importado::Resultado::larga
                          : guardarGrabacion(r.sonido, voz, toma.muestras) == common::FileProblem::none
                              ? Importado::Resultado::guardado
                              : Importado::Resultado::noSeGuarda;
        }
        resultados.push_back(r);
    }
    return resultados;
}

}  // namespace tablero
