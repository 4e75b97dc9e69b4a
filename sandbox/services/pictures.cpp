#include "sandbox/services/pictures.h"

#include <map>
#include <memory>
#include <mutex>

#include <SDL_image.h>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "sandbox/routes.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

/// The client takes only PNG and JPEG from the network.
std::string SvgToPng(const std::string& svg) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadSVG_RW(source.get()),
                                                                           SDL_FreeSurface);
    if (!picture) throw std::runtime_error("the art cannot be drawn");

    std::string png(static_cast<std::size_t>(2 * picture->pitch * picture->h), '\0');
    decltype(source) target(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(picture.get(), target.get(), 0) != 0) throw std::runtime_error("the art cannot be encoded");
    png.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
    return png;
}

/// Pictures already drawn, by their art. A board of rivals shows the same few masks again and again.
class DrawnPictures {
public:
    std::string PngOf(const std::string& svg) {
        {
            const std::scoped_lock lock{_mutex};
            if (const auto found = _pngs.find(svg); found != _pngs.end()) return found->second;
        }
        std::string png = SvgToPng(svg);
        const std::scoped_lock lock{_mutex};
        if (_pngs.size() == MAX_PICTURES) _pngs.clear();
        _pngs.emplace(svg, png);
        return png;
    }

private:
    static constexpr std::size_t MAX_PICTURES = 256;

    std::mutex _mutex;
    std::map<std::string, std::string> _pngs;
};

/// Turns the art that a drawing route drafted into the picture that it answers with.
Response Rasterized(Response art) {
    static DrawnPictures drawn;
    return {.contentType = "image/png", .body = drawn.PngOf(art.body)};
}

/// Builds a picture out of the named pieces of a sheet in sandbox-data/art/.
class Collage {
public:
    Collage(const World& world, const std::string& sheet)
        : _world(world),
          _sheet(ReadFile(world.options.buildFolder + "/sandbox-data/art/" + sheet + ".pieces").value()) {}

    /// A piece runs from its line "== name" to the next such line. "$light" and the like take the paint's colours.
    void Add(const std::string& name, const std::string& paint) {
        const std::string heading = "\n== " + name + "\n";
        const size_t found = _sheet.find(heading);
        if (found == std::string::npos) throw std::runtime_error("the art has no piece " + name);
        const size_t start = found + heading.size();
        const std::string piece = _sheet.substr(start, _sheet.find("\n== ", start) - start);

        // Each piece gets a gradient of its own, since each may have another paint.
        std::string svg = Replace(PIECE_OPENING + Mirrored(piece) + "</g>", "$id", std::to_string(++_pieces));
        for (const JsonMember& colour : _world.Seed("/paints/" + paint).Members()) {
            svg = Replace(svg, "$" + colour.key, TextOf(colour.value));
        }
        _content += svg;
    }

    /// The art, which the route's `Rasterized` draws once the state is let go.
    Response Finish() const {
        constexpr const char* OPENING =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
            R"svg(<g transform="translate(256 0)" stroke-linejoin="round" stroke-linecap="round">)svg";
        if (_content.find('$') != std::string::npos) throw std::runtime_error("the paint lacks a colour of the art");
        return {.contentType = "image/svg+xml", .body = OPENING + _content + "</g></svg>"};
    }

private:
    /// Unless it says otherwise, a shape is shaded in the paint and outlined in ink.
    static constexpr const char* PIECE_OPENING =
        R"(<linearGradient id="paint$id" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="$light"/>)"
        R"(<stop offset="0.45" stop-color="$main"/><stop offset="1" stop-color="$dark"/></linearGradient>)"
        R"svg(<g fill="url(#paint$id)" stroke="#0B0A22" stroke-width="5">)svg";

    /// What follows a line "-- mirrored" is drawn on both sides of the middle, which is at x = 0.
    static std::string Mirrored(const std::string& piece) {
        constexpr std::string_view MARK = "-- mirrored\n";
        const size_t mark = piece.find(MARK);
        if (mark == std::string::npos) return piece;
        const std::string half = piece.substr(mark + MARK.size());
        return piece.substr(0, mark) + half + "<g transform=\"scale(-1 1)\">" + half + "</g>";
    }

    const World& _world;
    std::string _sheet;
    std::string _content;
    int _pieces = 0;
};

const Json& Entry(const World& world, const std::string& list, const std::string& id) {
    const Json* entry = world.FindSeed(list, id);
    if (!entry) throw HttpError(404, "There is no such item.");
    return *entry;
}

Response DrawMask(World& world, const Request&, const std::string& id) {
    const Json& mask = Entry(world, "/masks", id);
    Collage picture{world, "masks"};
    picture.Add("backdrop", TextOf(mask.At("glow")));
    picture.Add(TextOf(mask.At("shape")), TextOf(mask.At("paint")));
    picture.Add(TextOf(mask.At("eyes")), TextOf(mask.At("glow")));
    return picture.Finish();
}

Response DrawRacer(World& world, const Request&, const std::string& id) {
    const Json& racer = Entry(world, "/racers", id);
    Collage picture{world, "racers"};
    picture.Add("backdrop", TextOf(racer.At("faction")));
    for (const char* part : RACER_PARTS) {
        picture.Add(TextOf(racer.At(part).At(0)) + "_" + part, TextOf(racer.At(part).At(1)));
    }
    return picture.Finish();
}

Response DrawSticker(World& world, const Request&, const std::string& id) {
    const Json& sticker = Entry(world, "/stickers", id);
    Collage picture{world, "stickers"};
    picture.Add(TextOf(sticker.At("rarity")), TextOf(sticker.At("rarity")));
    picture.Add(TextOf(sticker.At("emblem")), TextOf(sticker.At("rarity")));
    return picture.Finish();
}

Response DescribeMask(World& world, const Request&, const std::string& id) {
    return JsonResponse(
        Json::Object({{"name", Entry(world, "/masks", id).At("name")}, {"image", PictureUrl(world, "masks", id)}}));
}

}  // namespace

std::string PictureUrl(const World& world, const std::string& list, const std::string& id) {
    return world.url + "/pictures/" + list + "/" + id + ".png";
}

std::string MaskMetadataUrl(const World& world, const std::string& id) {
    return world.url + "/metadata/masks/" + id + ".json";
}

void AddPictureRoutes(Router& router) {
    router.Add({"maskPicture", "GET", "/pictures/masks/{0}.png", DrawMask, Rasterized});
    router.Add({"racerPicture", "GET", "/pictures/racers/{0}.png", DrawRacer, Rasterized});
    router.Add({"stickerPicture", "GET", "/pictures/stickers/{0}.png", DrawSticker, Rasterized});
    router.Add({"maskMetadata", "GET", "/metadata/masks/{0}.json", DescribeMask});
}

}  // namespace tandor::sandbox
